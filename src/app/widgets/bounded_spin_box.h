#pragma once
// A spin field of whole numbers whose typed value outside its bounds is pulled back to the
// nearest bound when the field is left or Enter is pressed: 0 gives the minimum, 200 in a
// field of 1 to 128 gives 128. Only digits can be typed, as many as the maximum has.

#include <QSpinBox>

namespace hm3300::app {

class BoundedSpinBox : public QSpinBox {
    Q_OBJECT

public:
    BoundedSpinBox(int minimum, int maximum, QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& position) const override;
    void fixup(QString& text) const override;
};

}  // namespace hm3300::app
