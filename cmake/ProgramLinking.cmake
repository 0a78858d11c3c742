# How the programs are linked.  They start without the dynamic loader
# resolving the C++ runtime: ny94 takes libstdc++ and libgcc in statically
# (it keeps curses, cairo and the C library shared), and ny94tool, which
# needs no terminal and no PDF library, is linked fully static, so that a
# script that runs it once per return pays for no shared library at all.
# ny94pdf, which ny94tool runs for a PDF, is linked fully static as well,
# cairo and all: a dozen shared libraries would cost more to load than the
# pages of a small return take to draw.  The sanitizer and fuzz builds keep
# the default linking their runtimes need.
option(NY94_STATIC_TOOL "Link ny94tool and ny94pdf fully static" ON)

if(NY94_SANITIZE OR NY94_FUZZ)
  return()
endif()

target_link_options(ny94 PRIVATE -static-libstdc++ -static-libgcc)

# Each function and datum in a section of its own, so that the linker can
# leave out of the static programs what none of their commands reach: a
# smaller program has fewer pages to map at every start.
foreach(library ${NY94_LAYERS} ny94pdfrender ny94nopdf)
  target_compile_options(${library} PRIVATE -ffunction-sections -fdata-sections)
endforeach()
target_compile_options(ny94tool PRIVATE -ffunction-sections -fdata-sections)
target_compile_options(ny94pdf PRIVATE -ffunction-sections -fdata-sections)
target_link_options(ny94tool PRIVATE -Wl,--gc-sections)
target_link_options(ny94pdf PRIVATE -Wl,--gc-sections)

if(NY94_STATIC_TOOL)
  target_link_options(ny94tool PRIVATE -static)
  target_link_options(ny94pdf PRIVATE -static)
  set_target_properties(ny94pdf PROPERTIES NY94_FULLY_STATIC ON)
  # cairo's imported target names shared libraries; a fully static program
  # takes the archives that pkg-config lists for static linking instead.
  if(TARGET PkgConfig::CAIRO AND CAIRO_STATIC_LDFLAGS)
    set(_static "$<BOOL:$<TARGET_PROPERTY:NY94_FULLY_STATIC>>")
    get_target_property(_shared_libs PkgConfig::CAIRO INTERFACE_LINK_LIBRARIES)
    set(_chosen "")
    foreach(item IN LISTS _shared_libs)
      list(APPEND _chosen "$<$<NOT:${_static}>:${item}>")
    endforeach()
    foreach(item IN LISTS CAIRO_STATIC_LDFLAGS)
      list(APPEND _chosen "$<${_static}:${item}>")
    endforeach()
    set_property(TARGET PkgConfig::CAIRO PROPERTY INTERFACE_LINK_LIBRARIES "${_chosen}")
  endif()
else()
  target_link_options(ny94pdf PRIVATE -static-libstdc++ -static-libgcc)
endif()
