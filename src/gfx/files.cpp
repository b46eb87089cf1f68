// Game paths, the files of the game and the one field reader every data
// file is read with. The file calls themselves are the platform's.
#include <cstring>

#include "gfx/gfx.h"
#include "platform/platform.h"
#include "state/state.h"

namespace {

// Field reader: the whole file lies in picture memory's scratch space above
// picture_top, ended by a 0 byte that becomes 1 once the last field is taken.
int reader_loaded = 0;
uint8_t* reader_position = nullptr;
uint8_t* reader_end = nullptr; // the byte after the file's last
int field_cut = 0;             // the last field was longer than its buffer
// Where the reader stands after a file could not be loaded: at the end, so
// that later reads do not take the rest of a refused file as its fields.
uint8_t reader_refused = 1;

constexpr size_t host_path_size = 512;

int open_for_reading(const char* prefix, const char* name) {
  char path[host_path_size];
  if (!host_path(prefix, name, path, sizeof path))
    return -1;
  return open_file(path);
}

} // namespace

int open_data_file(const char* name) {
  return open_file_in(data_path, name);
}

int open_game_file(const char* name) {
  const int handle = open_file_in(save_path, name);
  return handle >= 0 ? handle : open_for_reading(data_path, name);
}

int create_game_file(const char* name) {
  return create_file_in(save_path, name);
}

int open_file_in(const char* prefix, const char* name) {
  reader_loaded = 0;
  return open_for_reading(prefix, name);
}

int create_file_in(const char* prefix, const char* name) {
  char path[host_path_size];
  if (!host_path(prefix, name, path, sizeof path))
    return -1;
  return create_file(path);
}

int load_file(const char* name, uint8_t* buffer, size_t capacity) {
  const int handle = open_game_file(name);
  if (handle < 0)
    return 0;
  const long n = read_whole(handle, buffer, capacity < max_file_size ? capacity : max_file_size);
  close_file(handle);
  return n >= 0 ? 1 : 0;
}

int read_field(int handle, char* buffer, size_t capacity) {
  if (capacity > 0)
    buffer[0] = 0;
  field_cut = 0;
  if (!reader_loaded) {
    const size_t space = free_picture_memory();
    const long n = space > 0 ? read_whole(handle, picture_top, space - 1) : -1;
    if (n < 0) {
      reader_refused = 1;
      reader_position = &reader_refused;
      reader_end = reader_position;
      reader_loaded = 1;
      return 0;
    }
    picture_top[n] = 0;
    reader_position = picture_top;
    reader_end = picture_top + n;
    reader_loaded = 1;
  }
  if (*reader_position == 1)
    return 0;
  size_t length = 0;
  for (;;) {
    const uint8_t c = *reader_position;
    if (c == 0) {
      *reader_position = 1;
      break;
    }
    if (c == ',') {
      ++reader_position;
      break;
    }
    if (c == '\r' || c == '\n') {
      while (*reader_position == '\r' || *reader_position == '\n')
        ++reader_position;
      break;
    }
    if (length + 1 < capacity)
      buffer[length++] = static_cast<char>(c);
    else
      field_cut = 1;
    ++reader_position;
  }
  if (capacity > 0)
    buffer[length] = 0;
  return 1;
}

int read_number(int handle, int32_t* value) {
  char field[20];
  const int result = read_field(handle, field, sizeof field);
  *value = text_to_int(field);
  return result;
}

int last_field_cut() {
  return field_cut;
}

int reader_at_end() {
  if (!reader_loaded)
    return 0;
  for (const uint8_t* p = reader_position; p < reader_end; ++p)
    if (*p != '\r' && *p != '\n')
      return 0;
  return 1;
}

int write_text(int handle, const char* text) {
  return static_cast<int>(write_bytes(handle, text, std::strlen(text)));
}

int write_field(int handle, const char* text) {
  char field[cell_size * 5 + 2];
  size_t n = 0;
  for (; text[n] != 0 && n + 2 < sizeof field; ++n) {
    const char c = text[n];
    field[n] = c == ',' ? ';' : (c == '\r' || c == '\n' || (c == 1 && n == 0)) ? ' ' : c;
  }
  field[n++] = ',';
  field[n] = 0;
  return write_text(handle, field);
}

void reset_field_reader() {
  reader_loaded = 0;
  reader_position = reader_end = nullptr;
  field_cut = 0;
}
