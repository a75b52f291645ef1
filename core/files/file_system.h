// Files named in UTF-8, as command lines hold them on every platform: the few
// calls the programs make on them, each platform's own way.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace movra::files {

// std::fopen's modes; on failure, errno says why.
std::FILE* OpenFile(const std::string& name, const char* mode);

// The open file, named name, cut to its first size bytes if it is a disk
// file: a pipe, a terminal or a device has nothing to cut.
void CutFile(std::FILE* file, const std::string& name, std::uintmax_t size);

// Removes name if it is a disk file; a pipe, a terminal or a device stays.
void RemoveDiskFile(const std::string& name);

bool IsDirectory(const std::string& name);

// Through another path or a link too; a file that does not exist is no other.
bool SameFile(const std::string& first, const std::string& second);

}  // namespace movra::files
