// The data builder: writes the game's whole data directory from code and the
// source texts beside it, the same bytes on every run.
#pragma once

#include <string>
#include <vector>

// Each writer puts its files into dir (which ends in '/'); 1 done, 0 failed (it says why on stderr).
int write_catalogues(const std::string& dir);
int write_pictures(const std::string& dir);
int write_music(const std::string& dir);
// Every picture of the data directory small and named on one PNG sheet.
int write_contact_sheet(const std::string& data_dir, const std::string& png_path);

// The film posters the catalogues name (file names such as "PADVA.PCX"): two
// per rental catalogue, shared by its films, and "ABC.PCX" for the current
// releases. Each is shown at 320 x 200 on the cinema screen of the hall view
// and fades in over palette entries 128..255, so it uses only those.
std::vector<std::string> referenced_pictures();
