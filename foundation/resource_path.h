#pragma once
// Resource paths: a relative path without extension inside a resources folder
// ("QuorviSDK/BootstrapSettings"). A path that is absolute, climbs out of the folder
// (".."), has "." or empty parts, a backslash or a NUL byte is refused before any file
// is looked for, so a path read from a settings asset cannot reach other files.
//
//   foundation::isSafeResourcePath("QuorviSDK/Profiles/Android")  ->  true
//   foundation::isSafeResourcePath("../secrets")                   ->  false

#include <string_view>

namespace foundation {

bool isSafeResourcePath(std::string_view resourcePath);

}  // namespace foundation
