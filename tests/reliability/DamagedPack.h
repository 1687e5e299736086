#pragma once
#include <functional>
#include <string>

namespace reliability {

// A copy of the art pack in `folder` that shares every file with the real
// one (through links) except the file at `relativePath`, which `damage` is
// given to make: write it cut short, make a folder of it, or leave it out.
// Returns `folder`.
std::string damagedPack(const std::string& folder, const std::string& relativePath,
                        const std::function<void(const std::string& path)>& damage);

// Kinds of damage, each given the real file's contents.
void writeEmpty(const std::string& path);
void makeFolder(const std::string& path);
void leaveOut(const std::string& path);

// The contents of the real pack's file.
std::string packFile(const std::string& relativePath);

}  // namespace reliability
