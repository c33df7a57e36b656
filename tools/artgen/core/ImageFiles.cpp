/*
 * Converts between cairo ARGB32 image surfaces and picture files: PNG goes through cairo's own
 * reader and writer, JPEG through libjpeg one scanline at a time. Loaded surfaces belong to the
 * caller, who destroys them; LoadPicture returns nullptr instead of a cairo error surface.
 */
#include "core/ImageFiles.h"

#include <cstdio>
#include <jpeglib.h>
#include <vector>

bool SavePng(cairo_surface_t* surface, const std::string& path) {
    return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool SaveJpeg(cairo_surface_t* surface, const std::string& path, int quality) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // Flush so pending drawing reaches the pixel buffer before it is read directly.
    cairo_surface_flush(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    // With libjpeg's standard error manager, a fatal encoding error ends the process instead of
    // returning here.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = w;
    cinfo.image_height = h;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(w * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        // Rows are addressed by stride, which can exceed w*4. Each pixel is one native-endian
        // 32-bit word with red in bits 16-23, green in 8-15 and blue in 0-7; alpha is dropped.
        const uint32_t* src = reinterpret_cast<const uint32_t*>(data + cinfo.next_scanline * stride);
        for (int x = 0; x < w; ++x) { // opaque pictures: premultiplied equals straight colour
            row[x * 3 + 0] = (src[x] >> 16) & 0xFF;
            row[x * 3 + 1] = (src[x] >> 8) & 0xFF;
            row[x * 3 + 2] = src[x] & 0xFF;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(f) == 0;
}

namespace {

cairo_surface_t* LoadJpeg(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return nullptr;
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, f);
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&cinfo);
        std::fclose(f);
        return nullptr;
    }
    // Asking for RGB output makes greyscale JPEGs come out with 3 components too, matching the w*3
    // row buffer.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    int w = cinfo.output_width, h = cinfo.output_height;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    std::vector<unsigned char> row(w * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        // Captured before reading, because jpeg_read_scanlines advances output_scanline.
        int y = cinfo.output_scanline;
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&cinfo, rows, 1);
        uint32_t* dst = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x)
            dst[x] =
                0xFF000000u | (uint32_t(row[x * 3]) << 16) | (uint32_t(row[x * 3 + 1]) << 8) | row[x * 3 + 2];
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(f);
    // Tells cairo that the pixels were written directly into its buffer.
    cairo_surface_mark_dirty(surface);
    return surface;
}

} // namespace

cairo_surface_t* LoadPicture(const std::string& path) {
    // Chosen by an exact ".jpg" suffix: "a.jpg" goes to libjpeg, while ".jpeg" or ".JPG" is handed
    // to the PNG reader.
    if (path.size() > 4 && path.substr(path.size() - 4) == ".jpg") return LoadJpeg(path);
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    // cairo returns an error surface rather than null on failure; it is destroyed here and nullptr
    // is returned instead.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return s;
}
