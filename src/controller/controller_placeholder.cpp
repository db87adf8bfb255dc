namespace pttkeys::controller {}
