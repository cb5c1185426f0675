#pragma once
// A drop-down list of colours that draws its entries itself: each entry is a swatch with a
// black border, filled with its colour or, for the window background, with one of the three
// background patterns. Entries carry the settings' values (colour references 0x00BBGGRR,
// or 1 ... 3 for the patterns); the names are there for type-ahead and screen readers.
#include <QComboBox>
#include <cstdint>
#include <optional>

class ColourList final : public QComboBox {
    Q_OBJECT
public:
    enum class Patterns { none, first };

    ColourList(Patterns patterns, QWidget* parent);

    // The sixteen colours of both lists, in list order.
    static const QList<int32_t>& colourChoices();

    // Selects the entry of the value; no entry is selected when there is none.
    void selectValue(int32_t value);
    // The value of the selected entry, nothing when none is selected.
    std::optional<int32_t> selectedValue() const;

    static constexpr int entryHeight = 16;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool withPatterns;
};
