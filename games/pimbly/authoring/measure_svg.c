// measure FILE.svg id... : prints "id x y w h" (ink rect) per id
#include <librsvg/rsvg.h>
#include <stdio.h>
int main(int argc, char** argv) {
  GError* err = NULL;
  RsvgHandle* h = rsvg_handle_new_from_file(argv[1], &err);
  if (!h) { fprintf(stderr, "load: %s\n", err->message); return 1; }
  gdouble w, hh;
  rsvg_handle_get_intrinsic_size_in_pixels(h, &w, &hh);
  // The viewport is the document's own pixel size, so the rectangles come out in pixels at its
  // natural scale.
  RsvgRectangle vp = {0, 0, w, hh}, ink, logical;
  char line[512];
  // Ids are read from standard input, one a line; the only argument used is the file.
  while (fgets(line, sizeof line, stdin)) {
    line[strcspn(line, "\n")] = 0;
    // '#', at most 511 characters and the terminator make 513 bytes, so ref never cuts an id.
    char ref[520]; snprintf(ref, sizeof ref, "#%s", line);
    if (!rsvg_handle_get_geometry_for_layer(h, ref, &vp, &ink, &logical, &err)) { printf("%s ERR\n", line); continue; }
    printf("%s %.3f %.3f %.3f %.3f\n", line, ink.x, ink.y, ink.width, ink.height);
  }
  return 0;
}
