#pragma once
// Reading and writing the picture files of the game folder: PNG through cairo, JPEG through libjpeg.

#include <cairo.h>
#include <string>

bool SavePng(cairo_surface_t* surface, const std::string& path);
bool SaveJpeg(cairo_surface_t* surface, const std::string& path, int quality);
// Loads a .png or .jpg into an ARGB32 surface; nullptr when the file cannot be read.
cairo_surface_t* LoadPicture(const std::string& path);
