/* Prints the drawn extent of SVG elements, as the app measures them:
 *   measure_svg FILE ID...  ->  one line per element: "ID X Y W H"
 * Built and run by movie.py, which fits each piece's bounds to what it draws. */
#include <librsvg/rsvg.h>
#include <stdio.h>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  GError* err = NULL;
  RsvgHandle* h = rsvg_handle_new_from_file(argv[1], &err);
  if (!h) {
    fprintf(stderr, "%s: %s\n", argv[1], err ? err->message : "cannot read");
    return 1;
  }
  gdouble w = 0, hh = 0;
  rsvg_handle_get_intrinsic_size_in_pixels(h, &w, &hh);
  for (int i = 2; i < argc; ++i) {
    RsvgRectangle vp = {0, 0, w, hh}, ink, logical;
    char ref[512];
    snprintf(ref, sizeof ref, "#%s", argv[i]);
    if (!rsvg_handle_get_geometry_for_layer(h, ref, &vp, &ink, &logical, &err)) {
      fprintf(stderr, "%s: %s: %s\n", argv[1], argv[i], err ? err->message : "cannot measure");
      return 1;
    }
    printf("%s %.3f %.3f %.3f %.3f\n", argv[i], ink.x, ink.y, ink.width, ink.height);
  }
  return 0;
}
