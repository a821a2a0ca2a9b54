// A read-only view of a whole file, mapped rather than read: a font collection of 20 MB costs
// only the pages that the glyph baker touches, and opening it costs no copy.
#pragma once

#include <cstddef>
#include <string>

namespace hh::gl {

class MappedFile {
 public:
  MappedFile() = default;
  ~MappedFile() { Close(); }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  // False (and empty) when the file cannot be opened, is empty or cannot be mapped.
  bool Open(const std::string& path);
  void Close();
  // The bytes are read-only: writing through this pointer faults.
  void* data() const { return data_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

 private:
  void* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace hh::gl
