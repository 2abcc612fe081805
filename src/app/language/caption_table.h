#pragma once
// The captions a language pack relabels: each place with its text id. A place shows the
// built-in text of its id at once, then the text of each pack applied, without a menu
// accelerator (withoutAccelerator: a menu item's text captions a group or a page); a pack
// without the id leaves the caption empty. A text no pack replaces (ids 760-799) stays as it is.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <functional>
#include <type_traits>
#include <vector>

namespace hm3300::words {
class LanguagePack;
}

namespace hm3300::app {

class CaptionTable {
public:
    using Setter = std::function<void(const QString&)>;

    void add(int id, Setter setText);

    // A label, button or group box captioned by `id`; returns it for placing.
    template <typename Widget>
    Widget* add(int id, Widget* widget) {
        if constexpr (std::is_base_of_v<QGroupBox, Widget>) {
            add(id, [widget](const QString& text) { widget->setTitle(text); });
        } else {
            static_assert(std::is_base_of_v<QLabel, Widget> ||
                          std::is_base_of_v<QAbstractButton, Widget>);
            add(id, [widget](const QString& text) { widget->setText(text); });
        }
        return widget;
    }

    QLabel* label(int id) { return add(id, new QLabel); }

    void apply(const words::LanguagePack& pack) const;

private:
    struct Place {
        int id;
        Setter setText;
    };
    std::vector<Place> places_;
};

}  // namespace hm3300::app
