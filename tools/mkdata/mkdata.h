// The data builder: writes the game's whole data directory from code and the
// source texts beside it, the same bytes on every run.
#pragma once

#include <string>

// Each writer puts its files into dir (which ends in '/'); 1 done, 0 failed (it says why on stderr).
int write_catalogues(const std::string& dir);
int write_pictures(const std::string& dir);
int write_music(const std::string& dir);
// Every picture of the data directory small and named on one PNG sheet.
int write_contact_sheet(const std::string& data_dir, const std::string& png_path);
