/*
 * Builds the closing window and switches between its two adverts, which overlap. Form_Activate
 * picks the first one at random; after that the timer and clicks on the form itself both go
 * through swapAdverts. Clicks on an advert or on Command1 open a page through OpenPage, and CDend
 * ends the program.
 */
#include "promo/zelvane.h"

#include <string>

#include "assets/ids.h"
#include "promo/links.h"
#include "toolkit/text.h"

namespace promo {

namespace {

using toolkit::Control;
using toolkit::Kind;
using toolkit::RGB;

const toolkit::Font ButtonFont{"Georgia", 9.75f, true};

// A lower z lies nearer the front: Picture1 has 0 and Picture2 has 2.
Control& advert(toolkit::Form& f, const char* name, float l, float t, float w, float h, int picture,
                toolkit::Cursor cursor, int z) {
  Control& c = f.add(Kind::PictureBox, name);
  c.move(l, t, w, h);
  c.setBorder(toolkit::Border::None);
  c.setBackColor(RGB(0, 0, 0));
  c.setPicture(picture);
  c.setCursor(cursor);
  c.setToolTip("Click to visit Vellmark");
  c.setZOrder(z);
  return c;
}

Control& button(toolkit::Form& f, const char* name, float l, float t, float w, float h,
                const std::string& caption, toolkit::Color back, toolkit::Cursor cursor, int z) {
  Control& c = f.add(Kind::CommandButton, name);
  c.move(l, t, w, h);
  c.setText(caption);
  c.setBackColor(back);
  c.setFont(ButtonFont);
  c.setCursor(cursor);
  c.setZOrder(z);
  return c;
}

}  // namespace

// The controls are listed front to back; Picture1 lies inside Picture2's
// area and in front of it.
FormZelvane::FormZelvane(toolkit::Platform& platform)
    : Form(platform, "FormZelvane"),
      Picture1(advert(*this, "Picture1", 1440, 840, 8655, 6855, assets::AdvertZelvane,
                      toolkit::Cursor::SizeAll, 0)),
      Command1(button(*this, "Command1", 5160, 120, 5775, 465, std::string("Click to visit ") + SiteHost,
                      RGB(144, 112, 0), toolkit::Cursor::Cross, 1)),
      Picture2(advert(*this, "Picture2", 240, 720, 10575, 7335, assets::AdvertSimulator,
                      toolkit::Cursor::UpArrow, 2)),
      CDend(button(*this, "CDend", 120, 120, 735, 465, "Exit", RGB(255, 255, 0), toolkit::Cursor::NoDrop, 3)),
      Timer1(addTimer("Timer1", 7000, true)) {
  width = 11025;
  height = 8250;
  backColor = RGB(0, 0, 0);
  caption = "Form1";
  centred = true;
  keyPreview = false;

  // The handlers hold this, so they are valid only while the form stays at the address where it
  // was built.
  onActivate = [this] { Form_Activate(); };
  onClick = [this] { Form_Click(); };
  Timer1.onTick = [this] { Timer1_Timer(); };
  Picture1.onClick = [this] { Picture1_Click(); };
  Picture2.onClick = [this] { Picture2_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  CDend.onClick = [this] { CDend_Click(); };
}

// A draw of 0.3 gives Int(0.6) = 0 and shows Picture1; 0.7 gives 1 and shows Picture2. Both
// branches set both pictures, so just one is left showing whatever was visible before.
void FormZelvane::Form_Activate() {
  // Each advert comes first with equal chance.
  if (toolkit::Int(2 * platform().random().next()) == 0) {
    Picture1.setVisible(true);
    Picture2.setVisible(false);
  } else {
    Picture2.setVisible(true);
    Picture1.setVisible(false);
  }
}

// Only Picture1 is asked, and both are then set, so the two cannot end up shown or hidden
// together.
void FormZelvane::swapAdverts() {
  if (Picture1.visible()) {
    Picture1.setVisible(false);
    Picture2.setVisible(true);
  } else {
    Picture1.setVisible(true);
    Picture2.setVisible(false);
  }
}

// A click swaps at once but leaves the timer's beat alone.
void FormZelvane::Form_Click() { swapAdverts(); }
void FormZelvane::Timer1_Timer() { swapAdverts(); }

// SiteAddress has no closing slash and the page names start with one, so they join directly. The
// std::string is needed because two plain character pointers cannot be added.
void FormZelvane::Picture1_Click() { OpenPage(platform(), std::string(SiteAddress) + ZelvanePage); }
void FormZelvane::Picture2_Click() { OpenPage(platform(), std::string(SiteAddress) + SimulatorPage); }
// The home page without the closing slash.
void FormZelvane::Command1_Click() { OpenPage(platform(), SiteAddress); }

void FormZelvane::CDend_Click() { platform().endProgram(); }

}  // namespace promo
