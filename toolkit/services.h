// The two outside services the game uses, as interfaces: the app gets Qt
// ones, tests get the recording doubles below.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace toolkit {

enum MsgStyle { MsgOk = 0, MsgCritical = 16 };

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  // Modal: returns when the user has pressed OK. A carriage return (13) in
  // the text is a line break.
  virtual void show(const std::string& text, const std::string& title, int style) = 0;
};

class ProgramStart {
 public:
  virtual ~ProgramStart() = default;
  // Starts a program in a normal window with the focus, without waiting.
  // The arguments reach it as they stand, never through a shell. Returns
  // false when it could not be started. A launcher can start and then find
  // it has nothing to launch (no browser): failedLater then runs, later, on
  // the user-interface thread.
  virtual bool start(const std::string& program, const std::vector<std::string>& args,
                     std::function<void()> failedLater = {}) = 0;
};

struct RecordingMessageBox : MessageBox {
  struct Shown {
    std::string text, title;
    int style;
  };
  std::vector<Shown> shown;
  void show(const std::string& text, const std::string& title, int style) override {
    shown.push_back({text, title, style});
  }
};

struct RecordingProgramStart : ProgramStart {
  struct Started {
    std::string program;
    std::vector<std::string> args;
    std::function<void()> failedLater;
  };
  std::vector<Started> started;
  bool succeed = true;
  bool start(const std::string& program, const std::vector<std::string>& args,
             std::function<void()> failedLater) override {
    started.push_back({program, args, std::move(failedLater)});
    return succeed;
  }
};

}  // namespace toolkit
