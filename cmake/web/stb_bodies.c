/* The bodies of the header-only stb_image and stb_image_write for the web build; the
   native build links Debian's compiled libstb instead. */
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
