namespace pttkeys::ui {}
