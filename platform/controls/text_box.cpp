#include "text_box.h"

#include "text_filter.h"

TextBox::TextBox(QWidget* parent) : QLineEdit(parent), filter_(new TextFilter(this)) {
  setValidator(filter_);
  // Told after the edit, not from inside the box's own handling of it.
  connect(filter_, &TextFilter::charactersDropped, this, &TextBox::charactersRefused, Qt::QueuedConnection);
}

TextBox::~TextBox() = default;

void TextBox::setRefusesCommas(bool refuse) { filter_->refuseCommas = refuse; }

bool TextBox::refusesCommas() const { return filter_->refuseCommas; }

void TextBox::setLatin1Only(bool only) { filter_->latin1Only = only; }

bool TextBox::latin1Only() const { return filter_->latin1Only; }
