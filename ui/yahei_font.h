#pragma once

#include <QFont>

namespace orvelle::ui {

// Microsoft YaHei at a character height of 12 pixels, regular weight; where it is not
// installed, the CJK sans serif that is, so Chinese captions keep the same look and size.
QFont yaheiFont();

} // namespace orvelle::ui
