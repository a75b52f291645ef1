# Cross-builds for 64-bit Windows with Debian's MinGW-w64. The win32 thread
# model: Movra starts no thread, and the posix model's runtime pulls in
# winpthreads (28 KB) through the exception support all the same.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-win32)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-win32)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# The libraries hold LTO objects: archived with GCC's wrappers, which index
# their symbols.
set(CMAKE_AR x86_64-w64-mingw32-gcc-ar-win32)
set(CMAKE_RANLIB x86_64-w64-mingw32-gcc-ranlib-win32)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Tests run under Wine; no Windows DLL of the toolchain is needed beside them,
# as everything links statically.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
# Static C++ and C runtimes: the programs need only Windows's own DLLs. No time
# stamp in the headers, so two builds of one commit give the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")  # no symbols in the release programs
