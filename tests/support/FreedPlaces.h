#pragma once
// Some tests lay objects out in memory against the order they were made in: they free a place
// below an older object and make the next object in it. The address sanitizer keeps freed places
// out of use for a while (so that a read after free is caught), so under it that layout cannot
// be made and those tests skip instead of failing on their own set-up.
namespace sftest {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kFreedPlacesAreHeldBack = true;
#else
inline constexpr bool kFreedPlacesAreHeldBack = false;
#endif

}  // namespace sftest
