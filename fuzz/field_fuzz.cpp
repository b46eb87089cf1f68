// The field reader over arbitrary bytes. The first byte chooses the buffer's
// capacity (0..100), the second how much free scratch space picture memory
// has (below 8: that many times 64 bytes, else all of it); the rest is the
// file. Every field must end inside its buffer, terminated, and hold no comma,
// line end or 0 byte; the reader must end after at most one field per byte
// and one more, and report the end again when asked again; a file larger than
// the free scratch space reads as empty, and one that fits gives a field
// unless it begins with the byte 1, the reader's end mark.
#include <cstring>
#include <vector>

#include "fuzz_support.h"

namespace {

std::string file_dir;
constexpr size_t canary = 16; // bytes behind the buffer that must stay as they were

// Reads every field of F.DAT; returns how many there were.
size_t read_all_fields(size_t capacity, size_t file_size) {
  const int handle = open_data_file("F.DAT");
  check(handle >= 0, "the file does not open");
  std::vector<char> buffer(capacity + canary, 'z');
  size_t fields = 0;
  while (read_field(handle, buffer.data(), capacity)) {
    check(++fields <= file_size + 1, "more fields than bytes");
    if (capacity > 0) {
      const size_t length = ::strnlen(buffer.data(), capacity);
      check(length < capacity, "a field fills its buffer without its end");
      check(std::memchr(buffer.data(), ',', length) == nullptr, "a comma inside a field");
      check(std::memchr(buffer.data(), '\r', length) == nullptr, "a line end inside a field");
      check(std::memchr(buffer.data(), '\n', length) == nullptr, "a line end inside a field");
    }
    for (size_t i = capacity; i < buffer.size(); ++i)
      check(buffer[i] == 'z', "written past the buffer");
  }
  check(read_field(handle, buffer.data(), capacity) == 0, "the end was not reported again");
  close_file(handle);
  return fields;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (cell_pool == nullptr)
    file_dir = prepare_fuzz_machine("field");
  if (size < 2)
    return 0;
  const size_t capacity = data[0] % 101;
  const size_t free_space = data[1] < 8 ? size_t(data[1]) * 64 : picture_memory_size;
  const uint8_t* file = data + 2;
  const size_t file_size = size - 2;
  snprintf(data_path, sizeof data_path, "%s", file_dir.c_str());
  check(write_fuzz_file(file_dir + "F.DAT", file, file_size), "cannot write the file");

  reset_pictures();
  picture_top = picture_memory + (picture_memory_size - free_space);
  const size_t fields = read_all_fields(capacity, file_size);
  if (file_size >= free_space)
    check(fields == 0, "a file larger than the free space was read");
  else if (file_size == 0 || file[0] != 1) // a 1 byte marks the end of the fields
    check(fields >= 1, "a file that fits gave no field");

  // The same fields as numbers.
  const int handle = open_data_file("F.DAT");
  int32_t value = 0;
  size_t numbers = 0;
  while (read_number(handle, &value))
    check(++numbers <= file_size + 1, "more numbers than bytes");
  close_file(handle);
  check(numbers == fields, "numbers and fields disagree");
  reset_pictures();
  return 0;
}
