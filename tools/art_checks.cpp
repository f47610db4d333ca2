// Art that draws slowly, each with what to write instead:
// - element `opacity` on a single shape: the SVG library draws such a shape into a layer
//   of its own, as big as the whole picture being made, and composites it;
//   `fill-opacity` and `stroke-opacity` look the same on one shape and cost nothing;
// - a <pattern>: filled tile by tile, about ten times slower than the same repeats drawn
//   out wherever a tile is not a whole number of pixels (most screen sizes);
// - a <filter>: drawn through offscreen layers of the filtered element.
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

#include "tools/check_context.h"

namespace eq::tools::detail {

namespace {

bool isShape(std::string_view tag) {
  for (std::string_view s : {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"}) {
    if (tag == s) return true;
  }
  return false;
}

// The value of `opacity` in a style attribute ("fill:#000;opacity:0.5"), or empty.
std::string styleOpacity(std::string_view style) {
  for (size_t at = style.find("opacity"); at != std::string_view::npos; at = style.find("opacity", at + 1)) {
    if (at > 0 && style[at - 1] != ';' && style[at - 1] != ' ') continue;  // fill-opacity, stop-opacity
    size_t colon = style.find_first_not_of(' ', at + 7);
    if (colon == std::string_view::npos || style[colon] != ':') continue;
    size_t end = style.find(';', colon);
    std::string_view v = style.substr(colon + 1, end == std::string_view::npos ? std::string_view::npos : end - colon - 1);
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    return std::string(v);
  }
  return {};
}

bool isOpaque(const std::string& v) {
  char* end = nullptr;
  double d = std::strtod(v.c_str(), &end);
  return end != v.c_str() && d >= 1;
}

struct Element {
  std::string tag, id, opacity;
  int line = 0;
  bool hasChildren = false;
};

}  // namespace

std::vector<CostlyArt> costlyArt(std::string_view svg) {
  std::vector<CostlyArt> out;
  std::vector<Element> open;
  int line = 1;
  size_t i = 0;
  auto skipTo = [&](std::string_view end) {
    size_t at = svg.find(end, i);
    size_t stop = at == std::string_view::npos ? svg.size() : at + end.size();
    for (; i < stop; ++i) line += svg[i] == '\n';
  };
  auto finish = [&](Element& e) {
    if (isShape(e.tag) && !e.hasChildren && !e.opacity.empty() && !isOpaque(e.opacity))
      out.push_back({e.line, e.tag, e.id, e.opacity});
  };
  while (i < svg.size()) {
    if (svg[i] != '<') {
      line += svg[i++] == '\n';
      continue;
    }
    std::string_view rest = svg.substr(i);
    if (rest.starts_with("<!--")) { skipTo("-->"); continue; }
    if (rest.starts_with("<![CDATA[")) { skipTo("]]>"); continue; }
    if (rest.starts_with("<?")) { skipTo("?>"); continue; }
    if (rest.starts_with("<!")) { skipTo(">"); continue; }
    if (rest.starts_with("</")) {
      skipTo(">");
      if (!open.empty()) {
        finish(open.back());
        open.pop_back();
      }
      continue;
    }
    // A start tag: its name, then attributes up to '>' or '/>'.
    Element e;
    e.line = line;
    size_t j = i + 1;
    while (j < svg.size() && !std::isspace(static_cast<unsigned char>(svg[j])) && svg[j] != '>' && svg[j] != '/') ++j;
    e.tag = std::string(svg.substr(i + 1, j - i - 1));
    if (size_t colon = e.tag.find(':'); colon != std::string::npos) e.tag.erase(0, colon + 1);
    bool selfClosing = false;
    while (j < svg.size() && svg[j] != '>') {
      if (svg[j] == '/') {
        selfClosing = true;
        ++j;
        continue;
      }
      if (std::isspace(static_cast<unsigned char>(svg[j]))) {
        line += svg[j++] == '\n';
        continue;
      }
      size_t nameStart = j;
      while (j < svg.size() && svg[j] != '=' && svg[j] != '>' && !std::isspace(static_cast<unsigned char>(svg[j]))) ++j;
      std::string name(svg.substr(nameStart, j - nameStart));
      while (j < svg.size() && std::isspace(static_cast<unsigned char>(svg[j]))) line += svg[j++] == '\n';
      if (j >= svg.size() || svg[j] != '=') continue;
      ++j;
      while (j < svg.size() && std::isspace(static_cast<unsigned char>(svg[j]))) line += svg[j++] == '\n';
      if (j >= svg.size() || (svg[j] != '"' && svg[j] != '\'')) continue;
      char quote = svg[j++];
      size_t valueStart = j;
      while (j < svg.size() && svg[j] != quote) line += svg[j++] == '\n';
      std::string value(svg.substr(valueStart, j - valueStart));
      ++j;
      selfClosing = false;
      if (name == "id") e.id = value;
      else if (name == "opacity") e.opacity = value;
      else if (name == "style" && e.opacity.empty()) e.opacity = styleOpacity(value);
    }
    i = j < svg.size() ? j + 1 : j;
    if (e.tag == "pattern" || e.tag == "filter") out.push_back({e.line, e.tag, e.id, ""});
    if (!open.empty()) open.back().hasChildren = true;
    if (selfClosing) finish(e);
    else open.push_back(std::move(e));
  }
  return out;
}

void Checker::checkArt() {
  std::set<std::string> files;
  for (const auto& [name, symbol] : movie().symbols) {
    if (symbol.kind == SymbolDef::Kind::Svg && symbol.svg) files.insert(symbol.svg->file);
  }
  for (const std::string& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) continue;  // a missing document is reported where the art is drawn
    std::ostringstream text;
    text << in.rdbuf();
    for (const CostlyArt& s : costlyArt(text.str())) {
      const std::string element = "<" + s.tag + (s.id.empty() ? "" : " id=\"" + s.id + "\"") + ">";
      const std::string place = "line " + std::to_string(s.line);
      if (s.tag == "pattern") {
        warning(file, place, "", element + " fills by tiles, which the SVG library draws about ten times slower than shapes wherever a tile is not a whole number of pixels",
                "draw the repeats out as shapes (one path for all of them), or show the one piece it cuts out through a clipPath");
      } else if (s.tag == "filter") {
        warning(file, place, "", element + " is drawn through offscreen layers as big as the element it filters, each time the art is rasterised",
                "give the piece the movie's filters (glow, blur) instead: the app applies them to the cached raster");
      } else {
        warning(file, place, "", element + " has opacity=\"" + s.opacity + "\", which the SVG library composites through a layer as big as the whole picture",
                "write fill-opacity=\"" + s.opacity + "\" (and stroke-opacity=\"" + s.opacity +
                    "\" if it has a stroke, times any it has already) instead; on one shape it looks the same");
      }
    }
  }
}

}  // namespace eq::tools::detail
