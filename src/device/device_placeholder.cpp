namespace pttkeys::device {}
