// A window of controls and timers, kept as plain data. The game builds a
// form from its stored layout, wires handlers, and from then on changes
// only this data; the view mirrors it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/timer.h"

namespace toolkit {

class Platform;

// An indexed group of controls sharing one name: `CDdest(3)`. The game
// looks members up on every tick, so they are held by index in a flat
// table; the ordered map is for walking the group.
class ControlArray {
 public:
  Control& operator()(int i) const {
    const size_t k = static_cast<size_t>(i) - static_cast<size_t>(first_);
    if (k < flat_.size() && flat_[k]) return *flat_[k];
    missing(i);
  }
  bool has(int i) const { return items_.count(i) != 0; }
  const std::map<int, Control*>& items() const { return items_; }
  void add(int i, Control* c);

 private:
  [[noreturn]] static void missing(int i);
  std::map<int, Control*> items_;
  std::vector<Control*> flat_;  // flat_[i - first_]; null where the group has a gap
  int first_ = 0;
};

class Form {
 public:
  Form(Platform& platform, std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Platform& platform() const { return platform_; }
  const std::string& name() const { return name_; }

  // Builds the stored layout. Controls are kept in creation order; the
  // stacking order is each control's zOrder (lower is nearer the front).
  Control& add(Kind kind, const std::string& name, int index = -1, Control* container = nullptr);
  Timer& addTimer(const std::string& name, int interval, bool enabled);

  // Look-ups by name; an unknown name is a programming error and throws.
  Control& ctl(const std::string& name, int index = -1) const;
  ControlArray& group(const std::string& name);
  Timer& timer(const std::string& name) const;
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }

  // Window properties (twips, like the controls).
  float left = 0, top = 0, width = 0, height = 0;
  Color backColor{};
  Font font;
  std::string caption;
  int icon = 0;
  bool keyPreview = false;
  bool centred = false;  // placed in the middle of the screen when shown

  // Shown or unloaded. Unloading stops all of the form's timers for good
  // and no handler of it runs afterwards.
  bool shown() const { return shown_; }
  bool loaded() const { return loaded_; }
  void show();
  void unload();

  Control* focused() const { return focused_; }
  void setFocused(Control* c);

  // Keys: the typed character goes to the form's key handler first (key
  // preview), which may change it or swallow it by setting it to 0; what
  // is left goes to the focused control.
  std::function<void(int& keyAscii)> onKeyPress;
  // Headless typing: preview, then a focused, unlocked text box takes the
  // character (8 is backspace).
  void keyPress(int keyAscii);
  // For the view, whose widgets insert the character themselves: runs the
  // preview and returns what is left for the focused control (0: nothing).
  int previewKey(int keyAscii);

  std::function<void()> onActivate;  // the window became the active one
  std::function<void()> onClick;     // a click on the window's own background
  std::function<void()> onUnload;
  void activate();
  void backgroundClick();

  // An immediate repaint, as the game asks for while it works in one handler.
  void refresh();
  std::function<void()> onRefresh;  // set by the view

  // Controls whose properties changed since the view last looked.
  std::vector<Control*> takeDirty();
  bool anyDirty() const;
  void markAllDirty();

 private:
  friend class Control;
  Platform& platform_;
  std::string name_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<std::unique_ptr<Timer>> timers_;
  std::map<std::pair<std::string, int>, Control*> byName_;
  std::map<std::string, ControlArray> groups_;
  std::map<std::string, Timer*> timersByName_;
  std::vector<Control*> dirty_;
  Control* focused_ = nullptr;
  bool shown_ = false, loaded_ = true;
};

}  // namespace toolkit
