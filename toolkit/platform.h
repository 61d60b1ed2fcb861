// What a program runs on: the scheduler, the random generator, the two
// outside services and its forms. The app builds one with the Qt services;
// tests build a TestPlatform.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "toolkit/random.h"
#include "toolkit/services.h"
#include "toolkit/timer.h"

namespace toolkit {

class Form;

class Platform {
 public:
  // Both out of line: the forms it owns are complete only in platform.cpp.
  Platform(Random& random, MessageBox& msgBox, ProgramStart& starter);
  virtual ~Platform();

  Scheduler& scheduler() { return scheduler_; }
  Random& random() { return random_; }
  MessageBox& msgBox() { return msgBox_; }
  ProgramStart& starter() { return starter_; }

  // Ends the program: every timer stops and no handler runs after it.
  void endProgram();
  bool ended() const { return ended_; }
  std::function<void()> onEnd;  // set by the app

  // A form asks to be shown (non-modal); the view creates its window.
  std::function<void(Form&)> onShowForm;
  std::function<void(Form&)> onUnloadForm;

  // Forms that outlive their creator (the promotional window) are owned here.
  Form& adopt(std::unique_ptr<Form> f);

 private:
  Scheduler scheduler_;
  Random& random_;
  MessageBox& msgBox_;
  ProgramStart& starter_;
  std::vector<std::unique_ptr<Form>> owned_;
  bool ended_ = false;
};

// Headless: virtual clock, scriptable random, recording services.
class TestPlatform : public Platform {
 public:
  TestPlatform() : Platform(random, msgBoxes, starts) {}
  ScriptedRandom random;
  RecordingMessageBox msgBoxes;
  RecordingProgramStart starts;
  void advance(int64_t ms) { scheduler().advance(ms); }
};

}  // namespace toolkit
