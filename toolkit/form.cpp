/*
 * Owns the controls and timers of a window and hands out references to them, which stay valid as
 * the lists grow because each object is allocated on its own. Layout calls fill the lookup tables;
 * after that, controls report changes through the dirty list, which takeDirty empties. The loaded
 * flag starts true and unload clears it, after which showing, key, activation and background-click
 * calls do nothing.
 */
#include "toolkit/form.h"

#include "toolkit/platform.h"

namespace toolkit {

namespace {
std::string label(const std::string& name, int index) {
  return index < 0 ? name : name + "(" + std::to_string(index) + ")";
}
}  // namespace

void ControlArray::add(int i, Control* c) {
  // The table is rebuilt in full, since a new index may lie before the first or beyond the last.
  // Members 3 and 5 give first_ = 3 and three slots, the middle one null.
  items_[i] = c;
  const int first = items_.begin()->first, last = items_.rbegin()->first;
  flat_.assign(static_cast<size_t>(last - first + 1), nullptr);
  first_ = first;
  for (const auto& [k, member] : items_) flat_[static_cast<size_t>(k - first)] = member;
}

void ControlArray::missing(int i) {
  throw std::out_of_range("no control of this group has index " + std::to_string(i));
}

Form::Form(Platform& platform, std::string name) : platform_(platform), name_(std::move(name)) {}

Form::~Form() = default;

Control& Form::add(Kind kind, const std::string& name, int index, Control* container) {
  auto key = std::make_pair(name, index);
  if (byName_.count(key)) throw std::logic_error("control laid out twice: " + label(name, index));
  controls_.push_back(std::make_unique<Control>(*this, kind, name, index, container));
  Control* c = controls_.back().get();
  byName_[key] = c;
  if (index >= 0) groups_[name].add(index, c);
  // Queued directly: a new control starts with its dirty flag set, so touch() would return without
  // listing it.
  dirty_.push_back(c);
  return *c;
}

Timer& Form::addTimer(const std::string& name, int interval, bool enabled) {
  timers_.push_back(std::make_unique<Timer>(platform_.scheduler(), name, interval, enabled));
  timersByName_[name] = timers_.back().get();
  return *timers_.back();
}

Control& Form::ctl(const std::string& name, int index) const {
  auto it = byName_.find({name, index});
  if (it == byName_.end()) throw std::out_of_range("no control " + label(name, index) + " on " + name_);
  return *it->second;
}

ControlArray& Form::group(const std::string& name) {
  auto it = groups_.find(name);
  if (it == groups_.end()) throw std::out_of_range("no control group " + name + " on " + name_);
  return it->second;
}

Timer& Form::timer(const std::string& name) const {
  auto it = timersByName_.find(name);
  if (it == timersByName_.end()) throw std::out_of_range("no timer " + name + " on " + name_);
  return *it->second;
}

void Form::show() {
  if (!loaded_) return;
  shown_ = true;
  if (platform_.onShowForm) platform_.onShowForm(*this);
}

void Form::unload() {
  if (!loaded_) return;
  if (onUnload) onUnload();
  // Cleared after onUnload, so that handler still finds the form loaded.
  loaded_ = false;
  shown_ = false;
  for (auto& t : timers_) {
    t->setEnabled(false);
    t->retired_ = true;
  }
  focused_ = nullptr;
  if (platform_.onUnloadForm) platform_.onUnloadForm(*this);
}

void Form::setFocused(Control* c) {
  if (c == focused_) return;
  // Stored before the handler runs, so hasFocus() is already true inside it.
  focused_ = c;
  if (c && c->onGotFocus) c->onGotFocus();
}

int Form::previewKey(int keyAscii) {
  if (!loaded_) return 0;
  if (keyPreview && onKeyPress) onKeyPress(keyAscii);
  // Tested again because the key handler may have unloaded the form.
  return loaded_ ? keyAscii : 0;
}

void Form::keyPress(int keyAscii) {
  int k = previewKey(keyAscii);
  // Read after the preview, whose handler may have moved the focus.
  Control* c = focused_;
  if (!k || !c || c->kind() != Kind::TextBox) return;
  std::string t = c->text();
  if (k == 8) {
    // Backspace takes one whole character, however many bytes it has.
    while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
    // Takes the lead byte, or the single byte of an ASCII character.
    if (!t.empty()) t.pop_back();
  } else if (k >= 32 && k < 127) {
    t += static_cast<char>(k);
  } else {
    return;
  }
  // Goes in as a user edit, so the lock, the length limit and the change handler all apply.
  c->userSetText(t);
}

void Form::activate() {
  if (loaded_ && onActivate) onActivate();
}

void Form::backgroundClick() {
  if (loaded_ && onClick) onClick();
}

void Form::refresh() {
  if (onRefresh) onRefresh();
}

std::vector<Control*> Form::takeDirty() {
  std::vector<Control*> out;
  out.swap(dirty_);
  // A flag left set here would keep the control's later changes out of the new list.
  for (Control* c : out) c->clearDirty();
  return out;
}

bool Form::anyDirty() const { return !dirty_.empty(); }

void Form::markAllDirty() {
  for (auto& c : controls_) c->touch();
}

}  // namespace toolkit
