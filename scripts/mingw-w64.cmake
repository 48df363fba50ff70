# CMake toolchain for 64-bit Windows with Debian's MinGW-w64 (the POSIX thread
# model). Used to build Qt for Windows (windows-qt.sh) and Tavelin itself
# (windows.sh), which also gives CMAKE_PREFIX_PATH the Qt folder.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TAVELIN_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TAVELIN_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAVELIN_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TAVELIN_MINGW}-windres)
set(CMAKE_AR ${TAVELIN_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${TAVELIN_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${TAVELIN_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
