/*
 * Loads SVG files with librsvg, measures their elements and draws them into a Cairo context.
 * measure() and draw() both take the mutex and reach documents through load(), which parses a file
 * once and keeps the outcome, good or bad, for the life of the library; a file changed on disk is
 * therefore not read again. Measurements are cached the same way under file and id. load() and
 * measureLocked() rely on the caller holding the mutex.
 */
#include "platform/render/cairo/svg_library.h"

#include <librsvg/rsvg.h>

#include "platform/base/file_read.h"
#include "platform/base/log.h"

namespace eq {

std::shared_ptr<SvgLibrary> SvgLibrary::shared() {
  static std::shared_ptr<SvgLibrary> instance = std::make_shared<SvgLibrary>();
  return instance;
}

SvgLibrary::~SvgLibrary() {
  for (auto& [file, doc] : docs_) {
    if (doc.handle) g_object_unref(doc.handle);
  }
}

// Returns a reference into a std::map, which stays valid as more files are added. A null handle
// marks a failed load, with the reason in error.
const SvgLibrary::Doc& SvgLibrary::load(const std::string& file) {
  auto it = docs_.find(file);
  if (it != docs_.end()) return it->second;
  Doc doc;
  GError* err = nullptr;
  // Read by the platform's own reader: a limit, regular files only, no blocking on a pipe.
  FileRead read = readWholeFile(file, kMaxSvgFileBytes);
  if (read.kind != FileRead::Kind::Read) {
    doc.error = read.kind == FileRead::Kind::Missing ? "cannot read SVG: the file does not exist"
                                                     : "cannot read SVG: " + read.reason;
  } else {
    // The stream does not copy the bytes, so read must stay alive until the synchronous parse
    // returns.
    GInputStream* bytes = g_memory_input_stream_new_from_data(read.bytes.data(), static_cast<gssize>(read.bytes.size()), nullptr);
    GFile* base = g_file_new_for_path(file.c_str());  // resolves references relative to the document
    doc.handle = rsvg_handle_new_from_stream_sync(bytes, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &err);
    g_object_unref(base);
    g_object_unref(bytes);
    if (!doc.handle) doc.error = oneLine(err && err->message ? err->message : "cannot read SVG");
  }
  if (doc.handle) {
    gdouble w = 0, h = 0;
    // Sizes such as percentages have no pixel value of their own; the viewBox then serves, so a
    // viewBox of "0 0 24 48" gives 24 by 48.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(doc.handle, &w, &h)) {
      gboolean hasW, hasH, hasBox;
      RsvgLength lw, lh;
      RsvgRectangle box;
      rsvg_handle_get_intrinsic_dimensions(doc.handle, &hasW, &lw, &hasH, &lh, &hasBox, &box);
      if (hasBox) w = box.width, h = box.height;
    }
    if (w > 0 && h > 0) {
      doc.width = w, doc.height = h;
    } else {
      doc.error = "document has no usable size (width/height or viewBox)";
      g_object_unref(doc.handle);
      doc.handle = nullptr;
    }
  }
  if (err) g_error_free(err);
  return docs_.emplace(file, std::move(doc)).first->second;
}

// The mutex is not recursive, so draw(), which already holds it, calls this rather than measure().
Result<Rect> SvgLibrary::measureLocked(const std::string& file, const std::string& elementId) {
  std::string key = file + "#" + elementId;
  auto it = measured_.find(key);
  if (it != measured_.end()) return it->second;
  Result<Rect> out = [&]() -> Result<Rect> {
    const Doc& doc = load(file);
    if (!doc.handle) return Error{file, doc.error};
    // An empty id stands for the document, whose box is its size from load(), not the ink inside
    // it.
    if (elementId.empty()) return Rect::of(0, 0, doc.width, doc.height);
    std::string ref = "#" + elementId;
    if (!rsvg_handle_has_sub(doc.handle, ref.c_str())) return Error{file, "no element with id '" + elementId + "'"};
    RsvgRectangle viewport{0, 0, doc.width, doc.height}, ink, logical;
    GError* err = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(doc.handle, ref.c_str(), &viewport, &ink, &logical, &err)) {
      std::string why = err && err->message ? err->message : "cannot measure element";
      if (err) g_error_free(err);
      return Error{file, "element '" + elementId + "': " + why};
    }
    return Rect::of(ink.x, ink.y, ink.width, ink.height);
  }();
  return measured_.emplace(key, out).first->second;
}

Result<Rect> SvgLibrary::measure(const std::string& file, const std::string& elementId) {
  std::lock_guard<std::mutex> lock(mutex_);
  return measureLocked(file, elementId);
}

bool SvgLibrary::draw(cairo_t* cr, const SvgArt& art) {
  std::lock_guard<std::mutex> lock(mutex_);
  const std::string name = art.file + "#" + art.elementId;
  auto fail = [&](const std::string& why) {
    // insert reports true only the first time a name is seen, which limits the log to one line per
    // file and id.
    if (!quiet_ && logged_.insert(name).second) logWarn("svg art: ", why);
    return false;
  };
  // Declared bounds are trusted: measuring an element walks its whole subtree, which
  // costs as much as drawing it. Only art without a box is measured.
  Rect box = art.bounds;
  const bool declared = !box.empty && box.w > 0 && box.h > 0;
  if (!declared) {
    Result<Rect> measured = measureLocked(art.file, art.elementId);
    if (!measured.ok()) return fail(measured.error().message());
    box = measured.value();
    if (box.empty || box.w <= 0 || box.h <= 0) return false;
  }
  const Doc& doc = load(art.file);
  if (!doc.handle) return fail(art.file + ": " + doc.error);
  cairo_save(cr);
  cairo_translate(cr, -box.x, -box.y);
  // The viewport has the document's own size, so librsvg applies no scaling.
  RsvgRectangle viewport{0, 0, doc.width, doc.height};
  GError* err = nullptr;
  std::string ref = "#" + art.elementId;
  gboolean ok = art.elementId.empty() ? rsvg_handle_render_document(doc.handle, cr, &viewport, &err)
                                      : rsvg_handle_render_layer(doc.handle, cr, ref.c_str(), &viewport, &err);
  // Restored before the error check so that a failed draw also leaves the caller's transform as it
  // was.
  cairo_restore(cr);
  std::string why = err && err->message ? err->message : "";
  if (err) g_error_free(err);
  if (!ok) return fail(art.file + ": cannot draw '" + art.elementId + "': " + why);
  return true;
}

}  // namespace eq
