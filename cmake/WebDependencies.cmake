# The libraries of the web build (emscripten). Bullet and Dear ImGui are compiled from
# the unpacked Debian source packages in BOOMTOWN_WEB_DEPS (scripts/web.sh fetches
# them); the header-only libraries (nlohmann/json, glm, stb) come from the host's
# Debian -dev packages through a folder of links, so that no host system header
# folder lands on the include path. GLFW, WebGL2 and OpenAL are emscripten's own.
# Each library gets the target name its native counterpart has, so the rest of the
# build links the same names either way.
set(BOOMTOWN_WEB_DEPS "${CMAKE_SOURCE_DIR}/.cache/web-deps" CACHE PATH
  "Folder with the unpacked Bullet and Dear ImGui source packages (scripts/web.sh fills it)")

file(GLOB web_bullet_roots LIST_DIRECTORIES true "${BOOMTOWN_WEB_DEPS}/bullet-*")
file(GLOB web_imgui_roots LIST_DIRECTORIES true "${BOOMTOWN_WEB_DEPS}/imgui-*")
list(FILTER web_bullet_roots EXCLUDE REGEX "\\.(dsc|xz|gz)$")
list(FILTER web_imgui_roots EXCLUDE REGEX "\\.(dsc|xz|gz)$")
if(NOT web_bullet_roots OR NOT web_imgui_roots)
  message(FATAL_ERROR "The Bullet and Dear ImGui sources are not in ${BOOMTOWN_WEB_DEPS}; "
                      "scripts/web.sh --build-only fetches them.")
endif()
list(GET web_bullet_roots 0 web_bullet_root)
list(GET web_imgui_roots 0 web_imgui_root)
set(web_bullet_src "${web_bullet_root}/src")

# Exceptions are on everywhere: the engine reports errors thrown by game code as log lines.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Emscripten's libc++ 13 has coroutines only as <experimental/coroutine> (engine/core/coro.h),
# which its clang marks as deprecated.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Bullet: the three modules the physics uses, each as its amalgamated source file.
add_library(web_bullet STATIC
  ${web_bullet_src}/btLinearMathAll.cpp
  ${web_bullet_src}/btBulletCollisionAll.cpp
  ${web_bullet_src}/btBulletDynamicsAll.cpp)
target_include_directories(web_bullet SYSTEM PUBLIC ${web_bullet_src})
target_compile_options(web_bullet PRIVATE -w)

# Dear ImGui: the core and the OpenGL3 renderer (the engine feeds input itself).
add_library(web_imgui STATIC
  ${web_imgui_root}/imgui.cpp ${web_imgui_root}/imgui_draw.cpp ${web_imgui_root}/imgui_tables.cpp
  ${web_imgui_root}/imgui_widgets.cpp ${web_imgui_root}/backends/imgui_impl_opengl3.cpp)
target_include_directories(web_imgui SYSTEM PUBLIC ${web_imgui_root})
target_compile_options(web_imgui PRIVATE -w)

# stb_image and stb_image_write: header-only, their bodies compiled once here.
add_library(web_stb STATIC ${CMAKE_SOURCE_DIR}/cmake/web/stb_bodies.c)
target_include_directories(web_stb SYSTEM PUBLIC /usr/include/stb)
target_compile_options(web_stb PRIVATE -w)

set(web_links "${CMAKE_BINARY_DIR}/_web_include")
foreach(header_dir nlohmann glm)
  if(NOT EXISTS /usr/include/${header_dir})
    message(FATAL_ERROR "/usr/include/${header_dir} is missing: scripts/install-deps.sh installs it.")
  endif()
  file(MAKE_DIRECTORY ${web_links})
  if(NOT EXISTS ${web_links}/${header_dir})
    file(CREATE_LINK /usr/include/${header_dir} ${web_links}/${header_dir} SYMBOLIC)
  endif()
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${web_links})
add_library(glm::glm INTERFACE IMPORTED)
set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${web_links})
add_library(Threads::Threads INTERFACE IMPORTED)
add_library(PkgConfig::BULLET INTERFACE IMPORTED)
set_target_properties(PkgConfig::BULLET PROPERTIES INTERFACE_LINK_LIBRARIES web_bullet)
add_library(PkgConfig::IMGUI INTERFACE IMPORTED)
set_target_properties(PkgConfig::IMGUI PROPERTIES INTERFACE_LINK_LIBRARIES web_imgui)
add_library(PkgConfig::STB INTERFACE IMPORTED)
set_target_properties(PkgConfig::STB PROPERTIES INTERFACE_LINK_LIBRARIES web_stb)
add_library(PkgConfig::GLFW INTERFACE IMPORTED)
set_target_properties(PkgConfig::GLFW PROPERTIES INTERFACE_LINK_OPTIONS "-sUSE_GLFW=3")
add_library(OpenGL::OpenGL INTERFACE IMPORTED)
set_target_properties(OpenGL::OpenGL PROPERTIES
  INTERFACE_LINK_OPTIONS "-sMIN_WEBGL_VERSION=2;-sMAX_WEBGL_VERSION=2")
add_library(PkgConfig::OPENAL INTERFACE IMPORTED)
set_target_properties(PkgConfig::OPENAL PROPERTIES INTERFACE_LINK_OPTIONS "-lopenal")

# Most of a web build's compile time goes to parsing the same heavy headers in every
# file (nlohmann/json, glm, the standard library); each project target of the web build
# parses them once into a precompiled header. The native build keeps plain includes, so
# it still catches a missing include.
function(boomtown_web_precompiled_headers directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(target MATCHES "^web_" OR NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    # The libraries' headers only for targets that see them (QuorviSDK's own libraries
    # need no maths and the ad-network interface not even JSON).
    set(library_headers)
    get_target_property(links ${target} LINK_LIBRARIES)
    if(links MATCHES "(^|;)(engine|glm::glm)(;|$)" OR type STREQUAL "EXECUTABLE")
      set(library_headers <nlohmann/json.hpp> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
                          <glm/gtc/matrix_transform.hpp>)
    elseif(links MATCHES "nlohmann_json")
      set(library_headers <nlohmann/json.hpp>)
    endif()
    target_precompile_headers(${target} PRIVATE ${library_headers}
      <algorithm> <functional> <map> <memory> <optional> <string> <string_view>
      <unordered_map> <variant> <vector>)
  endforeach()
  get_property(children DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(child ${children})
    boomtown_web_precompiled_headers(${child})
  endforeach()
endfunction()
