// The key catalogue lives in this library.
namespace pttkeys::keys {}
