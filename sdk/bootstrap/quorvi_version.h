#pragma once
// The SDK's version, semantic (major.minor.patch): the one place it is written. The
// start-up line "Version is 3.17.13." prints it, and sdk/CMakeLists.txt reads it for
// the installed package (find_package(QuorviSDK 3.17 CONFIG REQUIRED)).
//
//   static_assert(QUORVI_SDK_VERSION_MAJOR == 3);
//   std::cout << "QuorviSDK " << QUORVI_SDK_VERSION << "\n";

#define QUORVI_SDK_VERSION_MAJOR 3
#define QUORVI_SDK_VERSION_MINOR 17
#define QUORVI_SDK_VERSION_PATCH 13
#define QUORVI_SDK_VERSION "3.17.13"
