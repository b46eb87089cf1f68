// Small fixtures for the box office's tests: films in the archive and in the halls.
#pragma once

#include <cstdint>
#include <string>

#include "state/state.h"

inline void set_cell(const Table& table, int row, int column, const std::string& text) {
  write_cell(table.at(row, column), text.c_str());
}

inline std::string cell_text(const Table& table, int row, int column) {
  return table.at(row, column);
}

inline int32_t cell_value(const Table& table, int row, int column) {
  return cell_number(table.at(row, column));
}

// An archive row: a rented film (column 7 a card text) or one of the studio's own ("x").
inline void put_in_archive(int row, const std::string& title, int32_t attraction, bool own) {
  set_cell(archive_table, row, archive_picture, own ? "+LOC+SET.PCX+Drama" : "BILD+dr");
  set_cell(archive_table, row, archive_title, title);
  set_cell(archive_table, row, archive_genre, own ? "Drama" : "dr");
  set_cell(archive_table, row, archive_attraction, std::to_string(attraction));
  set_cell(archive_table, row, archive_own, own ? "x" : "Verleih");
}

// A hall showing a film at every show flagged, all at one price.
inline void set_hall(int hall, const std::string& title, int32_t attraction, int32_t flags,
                     int32_t price) {
  set_cell(cinema_table, hall, cinema_title, title);
  set_cell(cinema_table, hall, cinema_attraction, title.empty() ? "" : std::to_string(attraction));
  set_cell(cinema_table, hall, cinema_show_flags, std::to_string(flags));
  for (int k = first_show_slot; k <= last_show_slot; ++k)
    set_cell(cinema_table, hall, cinema_price + k - 1, std::to_string(price));
}

// A film of the studio's own in film_table: released for `weeks` weeks ("ok": premiere due).
inline void set_studio_film(int row, const std::string& title, const std::string& weeks,
                            int32_t quality, int32_t last_week, int32_t total) {
  set_cell(film_table, row, film_title, title);
  set_cell(film_table, row, film_premiere_status, weeks);
  set_cell(film_table, row, film_rating, std::to_string(quality));
  set_cell(film_table, row, film_week_visitors, last_week ? std::to_string(last_week) : "");
  set_cell(film_table, row, film_total_visitors, total ? std::to_string(total) : "");
}
