#include "text_box.h"

#include "text_filter.h"

TextBox::TextBox(QWidget* parent) : QLineEdit(parent), filter_(new TextFilter(this)) {
  setValidator(filter_);
  connect(this, &QLineEdit::inputRejected, this, [this] {
    const QString refused = filter_->takeRefused();
    if (!refused.isEmpty()) emit charactersRefused(refused);
  });
}

TextBox::~TextBox() = default;

void TextBox::setRefusesCommas(bool refuse) { filter_->refuseCommas = refuse; }

bool TextBox::refusesCommas() const { return filter_->refuseCommas; }

void TextBox::setLatin1Only(bool only) { filter_->latin1Only = only; }

bool TextBox::latin1Only() const { return filter_->latin1Only; }
