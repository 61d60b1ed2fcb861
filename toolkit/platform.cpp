/*
 * Ends a program once, in a fixed order: the timers halt, the adopted forms unload, then onEnd
 * runs.
 */
#include "toolkit/platform.h"

#include "toolkit/form.h"

namespace toolkit {

Platform::Platform(Random& random, MessageBox& msgBox, ProgramStart& starter)
    : random_(random), msgBox_(msgBox), starter_(starter) {}

Platform::~Platform() = default;

void Platform::endProgram() {
  if (ended_) return;
  // Set first, so a nested call returns at once.
  ended_ = true;
  scheduler_.halt();
  for (auto& f : owned_) f->unload();
  if (onEnd) onEnd();
}

Form& Platform::adopt(std::unique_ptr<Form> f) {
  owned_.push_back(std::move(f));
  return *owned_.back();
}

}  // namespace toolkit
