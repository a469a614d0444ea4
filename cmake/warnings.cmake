add_library(yr_warnings INTERFACE)
target_compile_options(yr_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(YOLKRISE_WERROR)
  # Two warnings of g++ stay warnings. A precompiled header it cannot use only costs time (it
  # reads the headers themselves). And through a precompiled header g++ 12 reports, as
  # -Warray-bounds, copies inside the standard library's string concatenation that it reports
  # nowhere without one (the same file compiles to the same code either way); out-of-bounds
  # accesses themselves are caught by the sanitizer build.
  target_compile_options(yr_warnings INTERFACE -Werror
    $<$<CXX_COMPILER_ID:GNU>:-Wno-error=invalid-pch -Wno-error=array-bounds>)
endif()

if(YOLKRISE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
