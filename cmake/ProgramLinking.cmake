# How the programs are linked.  They start without the dynamic loader
# resolving the C++ runtime: ny94 and ny94pdf take libstdc++ and libgcc in
# statically (they keep curses, cairo and the C library shared), and
# ny94tool, which needs no terminal and no PDF library, is linked fully
# static, so that a script that runs it once per return pays for no shared
# library at all.  The sanitizer and fuzz builds keep the default linking
# their runtimes need.
option(NY94_STATIC_TOOL "Link ny94tool fully static" ON)

if(NY94_SANITIZE OR NY94_FUZZ)
  return()
endif()

target_link_options(ny94 PRIVATE -static-libstdc++ -static-libgcc)
target_link_options(ny94pdf PRIVATE -static-libstdc++ -static-libgcc)

if(NY94_STATIC_TOOL)
  target_link_options(ny94tool PRIVATE -static)
endif()
