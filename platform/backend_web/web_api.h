#pragma once
// Internal to the web backend: the page's functions (web_library.js) that the C++ side
// calls. Canvases are small integer handles; 0 is the page's stage canvas. Colours are
// straight (not premultiplied) 0..1 components. Strings are UTF-8, null-terminated.
#include <cstdint>

extern "C" {

// --- canvases -----------------------------------------------------------------------
// Takes the page's stage canvas as canvas 0.
void eqw_attach_stage();
int eqw_canvas_new(int width, int height);
void eqw_canvas_free(int canvas);
// The stage canvas's drawing size in pixels (its CSS size is the page's business).
void eqw_stage_size(int width, int height);
void eqw_save(int canvas);
void eqw_restore(int canvas);
void eqw_set_transform(int canvas, double a, double b, double c, double d, double e, double f);
void eqw_set_alpha(int canvas, double alpha);
// Opaque or not, the colour replaces every pixel inside the current clip.
void eqw_fill_background(int canvas, double r, double g, double b, double a);
void eqw_clear(int canvas, double x, double y, double w, double h);
// Draws `src` at (x, y) with the identity transform; op 0 is source-over, 1 keeps the
// destination only where `src` covers it.
void eqw_draw_canvas(int dst, int src, double x, double y, double alpha, int op);

// Draws `src` with the transform (a, b, c, d, e, f) from its pixels to the destination's.
void eqw_draw_canvas_matrix(int dst, int src, double a, double b, double c, double d, double e, double f,
                            double alpha);

// --- paths and paint (in the current transform) ---------------------------------------
void eqw_path_begin(int canvas);
void eqw_path_move(int canvas, double x, double y);
void eqw_path_line(int canvas, double x, double y);
void eqw_path_cubic(int canvas, double x1, double y1, double x2, double y2, double x, double y);
void eqw_path_close(int canvas);
void eqw_path_rect(int canvas, double x, double y, double w, double h);
void eqw_path_arc(int canvas, double cx, double cy, double r, double from, double to);
void eqw_path_ellipse(int canvas, double cx, double cy, double rx, double ry);
void eqw_clip(int canvas);
void eqw_fill_color(int canvas, double r, double g, double b, double a);
// Linear from (x0, y0) to (x1, y1), or radial around (x0, y0) out to radius r1.
void eqw_fill_gradient(int canvas, int radial, double x0, double y0, double x1, double y1, double r1,
                       double r0c, double g0c, double b0c, double a0c, double r1c, double g1c, double b1c, double a1c);
void eqw_stroke(int canvas, double r, double g, double b, double a, double width);

// --- art ---------------------------------------------------------------------------
// Registers an SVG element (empty id: the whole document) of a file in the page's file
// system; returns its handle. Nothing is decoded until it is wanted.
int eqw_svg_piece(const char* file, const char* elementId, double x, double y, double w, double h);
// Queues the piece for decoding; `need` 0 (a frame waits for it) goes before 1 (the player
// can reach it next) and 2 (the rest of a movie). The page calls eq_web_art_arrived when
// pieces finish.
void eqw_svg_want(int piece, int need);
// Whether the piece is decoded, or failed (it then draws nothing; the page logged why).
int eqw_svg_settled(int piece);
// Lets the decoded picture go; wanted again, it decodes again.
void eqw_svg_release(int piece);
// Draws a registered piece filling (0, 0, w, h); false while it is not decoded.
int eqw_draw_svg(int canvas, int piece, double w, double h);
// Makes the browser rasterise what was drawn into the canvas now rather than when it is
// first shown (art made ahead of time).
void eqw_flush(int canvas);
// Lays text out in a w x h box, clipped to it (align: 0 left, 1 centre, 2 right).
void eqw_draw_text(int canvas, const char* text, const char* family, double size, int bold, int italic,
                   double r, double g, double b, double a, int align, int wrap, double lineSpacing, double w,
                   double h);

// --- pixels ---------------------------------------------------------------------------
// Straight (not premultiplied) RGBA bytes, w x h from the canvas's origin, as ImageData has them.
void eqw_read_rgba(int canvas, uint8_t* out, int w, int h);
void eqw_write_rgba(int canvas, const uint8_t* in, int w, int h);
// Keeps the canvas as a PNG under `path` for the page (driver screenshots).
void eqw_keep_png(int canvas, const char* path);

// --- device ---------------------------------------------------------------------------
void eqw_keep_awake(int on);
void eqw_request_landscape();
void eqw_open_url(const char* url);
int eqw_audio_running();
void eqw_set_cursor(int hand);
void eqw_audio_idle(int idle);
// The hosted movie's first frame is on the page (start-up and tap-to-title figures).
void eqw_note_shown(const char* movie);

// --- local storage -------------------------------------------------------------------
// Each returns 1 on success, 0 when the browser refused (storage full or switched off).
int eqw_store_set(const char* key, const uint8_t* bytes, int length);
int eqw_store_copy(const char* fromKey, const char* toKey);
void eqw_store_remove(const char* key);
// Writes every stored item whose key starts with `prefix` into `folder` of the page's
// file system, named by the rest of its key; returns how many.
int eqw_store_restore(const char* prefix, const char* folder);
}
