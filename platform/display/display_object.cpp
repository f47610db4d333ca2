/*
 * Implements the display tree: parents own their children through unique_ptr, children point back
 * with parent_, and the list runs from back to front. Structural edits and setters call
 * markChanged(), which bumps revisions up to the top. Attaching a subtree under a stage runs
 * onAddedToStage(), whose code may alter the tree, so the loops around it recheck what they hold.
 * Geometry is computed on demand from local matrices, and discard() ends an object's liveness
 * before its memory goes. The functions at the end turn objects into dotted paths and back.
 */
#include "platform/display/display_object.h"

#include <algorithm>
#include <unordered_map>

#include "platform/display/stage.h"

namespace eq {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
  if (DisplayObject* m = mask_.get()) --m->maskUsers_;
  // Children go first, front to back, so their handlers see a consistent parent.
  while (!children_.empty()) {
    std::unique_ptr<DisplayObject> last = std::move(children_.back());
    children_.pop_back();
    // Already off the list and without a parent, the child cannot reach this half-destroyed object
    // through parent_ while its destructor runs.
    last->parent_ = nullptr;
    last.reset();
  }
}

Stage* DisplayObject::stage() const {
  const DisplayObject* top = this;
  while (top->parent_) top = top->parent_;
  return top->kind() == ObjectKind::Stage ? const_cast<Stage*>(static_cast<const Stage*>(top)) : nullptr;
}

DisplayObject* DisplayObject::childAt(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

DisplayObject* DisplayObject::childByName(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
  }
  return nullptr;
}

int DisplayObject::childIndex(const DisplayObject* child) const {
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) return static_cast<int>(i);
  }
  return -1;
}

bool DisplayObject::contains(const DisplayObject* other) const {
  for (const DisplayObject* p = other; p; p = p->parent_) {
    if (p == this) return true;
  }
  return false;
}

DisplayObject* DisplayObject::addChild(std::unique_ptr<DisplayObject> child) {
  return addChildAt(std::move(child), children_.size());
}

DisplayObject* DisplayObject::addChildAt(std::unique_ptr<DisplayObject> child, size_t index) {
  if (!child) return nullptr;
  DisplayObject* raw = child.get();
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
  raw->attachTo(this);
  return raw;
}

void DisplayObject::onAddedToStage() {
  for (size_t i = 0; i < children_.size(); ++i) {
    // A WeakRef, not a raw pointer: if the call frees the child and a new one lands at the same
    // address, a raw comparison would still match.
    WeakRef<DisplayObject> child(children_[i].get());
    children_[i]->onAddedToStage();
    if (i >= children_.size() || children_[i].get() != child.get()) break;  // the tree changed under us
  }
}

void DisplayObject::attachTo(DisplayObject* parent) {
  // parent_ comes first: markChanged() and stage() both climb through it.
  parent_ = parent;
  markChanged();
  if (stage()) onAddedToStage();
}

std::unique_ptr<DisplayObject> DisplayObject::removeChild(DisplayObject* child) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() == child) {
      std::unique_ptr<DisplayObject> out = std::move(*it);
      children_.erase(it);
      markChanged();
      out->parent_ = nullptr;
      return out;
    }
  }
  return nullptr;
}

// out[i] answers which[i], and stays null where that is not a child or repeats an earlier entry.
// With children A, B, C, D and which {D, B}, the single pass keeps A and C in slots 0 and 1 and
// returns {D, B}.
std::vector<std::unique_ptr<DisplayObject>> DisplayObject::removeChildren(const std::vector<DisplayObject*>& which) {
  std::unordered_map<const DisplayObject*, size_t> wanted;  // object -> its place in `which`
  wanted.reserve(which.size());
  for (size_t i = 0; i < which.size(); ++i) wanted.emplace(which[i], i);
  std::vector<std::unique_ptr<DisplayObject>> out(which.size());
  size_t kept = 0;
  for (auto& child : children_) {
    auto it = wanted.find(child.get());
    if (it == wanted.end()) {
      children_[kept++] = std::move(child);
    } else {
      child->parent_ = nullptr;
      out[it->second] = std::move(child);
    }
  }
  if (kept != children_.size()) {
    children_.resize(kept);
    markChanged();
  }
  return out;
}

// A null anchor means back-most, and every insertion must hold a child. Children A, B with
// insertions X after null, Y and Z after A, and W after an absent anchor become X, A, Y, Z, B, W.
void DisplayObject::insertChildren(std::vector<Insertion> insertions) {
  if (insertions.empty()) return;
  // Where each anchor's run of insertions starts; runs of one anchor are kept together.
  std::unordered_map<const DisplayObject*, std::vector<size_t>> after;
  for (size_t i = 0; i < insertions.size(); ++i) after[insertions[i].anchor].push_back(i);
  std::vector<std::unique_ptr<DisplayObject>> merged;
  merged.reserve(children_.size() + insertions.size());
  std::vector<DisplayObject*> added;
  added.reserve(insertions.size());
  auto takeRun = [&](const DisplayObject* anchor) {
    auto it = after.find(anchor);
    if (it == after.end()) return;
    for (size_t i : it->second) {
      added.push_back(insertions[i].child.get());
      merged.push_back(std::move(insertions[i].child));
    }
    after.erase(it);
  };
  takeRun(nullptr);
  for (auto& child : children_) {
    const DisplayObject* anchor = child.get();
    merged.push_back(std::move(child));
    takeRun(anchor);
  }
  for (auto& insertion : insertions) {  // anchors that left: on top, in order
    if (insertion.child) {
      added.push_back(insertion.child.get());
      merged.push_back(std::move(insertion.child));
    }
  }
  children_ = std::move(merged);
  std::vector<WeakRef<DisplayObject>> joined;
  joined.reserve(added.size());
  // All parents are set before the first onAddedToStage(), so the code it runs sees the finished
  // list; the WeakRefs cover children that an earlier call destroyed.
  for (DisplayObject* child : added) {
    child->parent_ = this;
    joined.emplace_back(child);
  }
  markChanged();
  if (!stage()) return;
  // As attachTo does for one; what these calls run may change the tree.
  for (const auto& ref : joined) {
    if (DisplayObject* child = ref.get(); child && child->parent_ == this) child->onAddedToStage();
  }
}

void DisplayObject::setChildIndex(DisplayObject* child, size_t index) {
  int from = childIndex(child);
  if (from < 0) return;
  std::unique_ptr<DisplayObject> owned = std::move(children_[from]);
  children_.erase(children_.begin() + from);
  // The index counts the list without the child: in A, B, C, moving A to 1 gives B, A, C. Anything
  // past the end means front-most.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
  markChanged();
}

void DisplayObject::adopt(DisplayObject* child) {
  // Adopting itself or an ancestor would close a loop of parents, and climbs such as stage() would
  // not end.
  if (!child || child == this || child->contains(this)) return;
  DisplayObject* from = child->parent_;
  // Without a parent there is no unique_ptr in the tree to take over, so the child stays with
  // whoever owns it.
  if (!from) return;
  addChild(from->removeChild(child));
}

void DisplayObject::removeAllChildren() {
  while (!children_.empty()) {
    std::unique_ptr<DisplayObject> last = removeChild(children_.back().get());
    last.reset();
  }
}

void DisplayObject::markChanged() {
  for (DisplayObject* p = this; p; p = p->parent_) ++p->revision_;
}

void DisplayObject::setX(double v) {
  // The comma keeps store and mark under one if, so setting the same value leaves the revisions
  // alone.
  if (v != x_) x_ = v, markChanged();
}
void DisplayObject::setY(double v) {
  if (v != y_) y_ = v, markChanged();
}
void DisplayObject::setPosition(double x, double y) {
  if (x != x_ || y != y_) x_ = x, y_ = y, markChanged();
}
void DisplayObject::setScaleX(double v) {
  if (v != scaleX_) scaleX_ = v, markChanged();
}
void DisplayObject::setScaleY(double v) {
  if (v != scaleY_) scaleY_ = v, markChanged();
}
void DisplayObject::setRotation(double degrees) {
  if (degrees != rotation_) rotation_ = degrees, markChanged();
}
void DisplayObject::setAlpha(double v) {
  // Clamped before the comparison, so 1.5 on an opaque object is no change.
  v = std::clamp(v, 0.0, 1.0);
  if (v != alpha_) alpha_ = v, markChanged();
}
void DisplayObject::setVisible(bool v) {
  if (v != visible_) visible_ = v, markChanged();
}

double DisplayObject::width() const { return localMatrix().apply(localBounds()).w; }
double DisplayObject::height() const { return localMatrix().apply(localBounds()).h; }

void DisplayObject::setWidth(double w) {
  Rect local = localBounds();
  if (local.empty || local.w == 0) return;
  // The factor comes from the unscaled bounds, so the old scale plays no part: local width 50 and
  // w 100 give 2 whether it was 1 or 3.
  setScaleX(w / local.w);
}

void DisplayObject::setHeight(double h) {
  Rect local = localBounds();
  if (local.empty || local.h == 0) return;
  setScaleY(h / local.h);
}

void DisplayObject::setFilters(std::vector<Filter> filters) {
  filters_ = std::move(filters);
  markChanged();
}

void DisplayObject::setMask(DisplayObject* mask) {
  // The old count drops before the new one rises, so setting the same mask again leaves it level.
  // A destroyed mask reads as null and is skipped.
  if (DisplayObject* old = mask_.get()) --old->maskUsers_;
  mask_ = WeakRef<DisplayObject>(mask);
  if (mask) ++mask->maskUsers_;
  markChanged();
}

bool DisplayObject::effectivelyVisible() const {
  for (const DisplayObject* p = this; p; p = p->parent_) {
    if (!p->visible_) return false;
  }
  return stage() != nullptr;
}

bool DisplayObject::effectivelyPointerEnabled() const {
  if (!pointerEnabled_) return false;
  // Ancestors matter through childrenPointerEnabled_; their own pointerEnabled_ is not consulted.
  for (const DisplayObject* p = parent_; p; p = p->parent_) {
    if (!p->childrenPointerEnabled_) return false;
  }
  return true;
}

Matrix DisplayObject::localMatrix() const { return Matrix::translateScale(x_, y_, scaleX_, scaleY_, rotation_); }

Matrix DisplayObject::stageMatrix() const {
  Matrix m = localMatrix();
  // Parents go on the left, so the innermost matrix applies first: x 10 inside a parent at x 100
  // with scale 2 lands at 120. Off stage, the climb ends at the topmost ancestor instead.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Point DisplayObject::localToStage(Point p) const { return stageMatrix().apply(p); }
Point DisplayObject::stageToLocal(Point p) const { return stageMatrix().inverted().apply(p); }

Rect DisplayObject::localBounds() const {
  Rect r = contentBounds();
  for (const auto& c : children_) {
    r = r.united(c->localMatrix().apply(c->localBounds()));
  }
  return r;
}

Rect DisplayObject::boundsIn(const DisplayObject* space) const {
  Matrix toStage = stageMatrix();
  // Both matrices lead to the top of their own tree, so the result has meaning only when this
  // object and space share one.
  Matrix m = space ? space->stageMatrix().inverted() * toStage : toStage;
  return m.apply(localBounds());
}

bool DisplayObject::overlaps(const DisplayObject& other) const {
  return boundsIn(nullptr).intersects(other.boundsIn(nullptr));
}

namespace {
void revokeAll(DisplayObject& o) {
  for (size_t i = 0; i < o.numChildren(); ++i) revokeAll(*o.childAt(i));
  o.unbindAll();
  o.revokeLiveness();
}
}  // namespace

// The stage is passed in because an object already removed has no parent to find it by.
void discard(std::unique_ptr<DisplayObject> object, Stage* stage) {
  if (!object) return;
  // Must precede parking: WeakRefs turn null now, while the memory can outlive a handler that is
  // still running.
  revokeAll(*object);
  if (stage) {
    stage->parkForDisposal(std::move(object));
  } else {
    object.reset();
  }
}

// --- lookup by path ------------------------------------------------------------

namespace {
std::vector<std::string_view> splitDots(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // The <= lets a trailing dot yield an empty last part, so "a." splits into "a" and "" and
  // findAllByPath() can refuse it.
  while (start <= path.size()) {
    size_t dot = path.find('.', start);
    if (dot == std::string_view::npos) dot = path.size();
    parts.push_back(path.substr(start, dot - start));
    start = dot + 1;
  }
  return parts;
}

// 999999999 fits a long even where that has 32 bits, so the sum in indexSegment() cannot overflow.
constexpr size_t kMaxIndexDigits = 9;

// The N of an index segment "#N"; -1 for a name.
long indexSegment(std::string_view part) {
  if (part.size() < 2 || part.size() > kMaxIndexDigits + 1 || part[0] != '#') return -1;
  long n = 0;
  for (char c : part.substr(1)) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

// Whether child `i` of `node` is what a path segment names.
bool segmentMatches(const DisplayObject& node, size_t i, std::string_view part) {
  const DisplayObject* child = node.childAt(i);
  long index = indexSegment(part);
  // The index counts all siblings, named ones too, yet fits only an unnamed child; a child
  // actually named #2 is matched by name below.
  if (index >= 0 && child->name().empty()) return static_cast<size_t>(index) == i;
  return child->name() == part;
}

// `node` matched parts[k - 1]; follows every child that matches the rest.
void matchChain(DisplayObject& node, const std::vector<std::string_view>& parts, size_t k,
                std::vector<DisplayObject*>& out) {
  if (k == parts.size()) {
    out.push_back(&node);
    return;
  }
  for (size_t i = 0; i < node.numChildren(); ++i) {
    if (segmentMatches(node, i, parts[k])) matchChain(*node.childAt(i), parts, k + 1, out);
  }
}

void collect(DisplayObject& node, const std::vector<std::string_view>& parts,
             std::vector<DisplayObject*>& out) {
  for (size_t i = 0; i < node.numChildren(); ++i) {
    DisplayObject* child = node.childAt(i);
    if (child->name() == parts[0]) matchChain(*child, parts, 1, out);
    // The search goes on below a match as well, so a chain starting inside another is found.
    collect(*child, parts, out);
  }
}
}  // namespace

std::vector<DisplayObject*> findAllByPath(DisplayObject& root, std::string_view path) {
  std::vector<DisplayObject*> out;
  if (path.empty()) return out;
  auto parts = splitDots(path);
  for (auto p : parts) {
    if (p.empty()) return out;
  }
  // An unnamed object has no name to be found by anywhere: its chain starts at the root.
  if (indexSegment(parts[0]) >= 0) {
    matchChain(root, parts, 0, out);
    return out;
  }
  collect(root, parts, out);
  return out;
}

namespace {
// Depth-first back-to-front order index of each object, to pick the front-most.
void paintOrder(const DisplayObject& node, std::vector<const DisplayObject*>& order) {
  // Parent before children: a child ranks in front of its parent.
  order.push_back(&node);
  for (size_t i = 0; i < node.numChildren(); ++i) paintOrder(*node.childAt(i), order);
}
}  // namespace

DisplayObject* findByPath(DisplayObject& root, std::string_view path) {
  std::vector<DisplayObject*> all = findAllByPath(root, path);
  if (all.empty()) return nullptr;
  if (all.size() == 1) return all[0];
  std::vector<const DisplayObject*> order;
  paintOrder(root, order);
  auto rank = [&](const DisplayObject* o) {
    return std::find(order.begin(), order.end(), o) - order.begin();
  };
  DisplayObject* best = nullptr;
  bool bestVisible = false;
  for (DisplayObject* o : all) {
    bool vis = o->effectivelyVisible();
    // Visibility outranks depth: a visible match at rank 4 beats a hidden one at rank 9; rank
    // decides only between equals.
    if (!best || (vis && !bestVisible) || (vis == bestVisible && rank(o) > rank(best))) {
      best = o;
      bestVisible = vis;
    }
  }
  return best;
}

std::string pathOf(const DisplayObject& object) {
  std::vector<const DisplayObject*> chain;  // from the top down, the stage left out
  for (const DisplayObject* p = &object; p && p->kind() != ObjectKind::Stage; p = p->parent()) chain.push_back(p);
  std::reverse(chain.begin(), chain.end());
  // A chain may start at any depth below a name, so unnamed objects above the first name go.
  size_t first = 0;
  while (first < chain.size() && chain[first]->name().empty()) ++first;
  // No name anywhere: keep the whole chain, since findAllByPath() follows a leading index from its
  // root. An unnamed child 0 in an unnamed child 2 of the stage gives #2.#0; were the outer one
  // named door, it would be door.#0.
  if (first == chain.size()) first = 0;
  std::string out;
  for (size_t k = first; k < chain.size(); ++k) {
    const DisplayObject* o = chain[k];
    if (k > first) out += '.';
    if (!o->name().empty()) out += o->name();
    else if (o->parent()) out += "#" + std::to_string(o->parent()->childIndex(o));
  }
  return out;
}

}  // namespace eq
