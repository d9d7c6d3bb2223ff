// The pictures live in the Qt resources attached to this library.
namespace brassolie {
const char* assetsPrefix() { return ":/assets/"; }
} // namespace brassolie
