// The promotional window that replaces the main window on "Exit": two
// adverts shown by turns, links to the maker's pages, and the program's
// own end.
#pragma once

#include "toolkit/form.h"
#include "toolkit/platform.h"

namespace promo {

class FormZelvane : public toolkit::Form {
 public:
  explicit FormZelvane(toolkit::Platform& platform);

  toolkit::Control& Picture1;
  toolkit::Control& Command1;
  toolkit::Control& Picture2;
  toolkit::Control& CDend;
  toolkit::Timer& Timer1;

  void Form_Activate();
  void Form_Click();
  void Timer1_Timer();
  void Picture1_Click();
  void Picture2_Click();
  void Command1_Click();
  void CDend_Click();

 private:
  void swapAdverts();
};

}  // namespace promo
