// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/WindowBackground.h"

#include <QPainter>

namespace glimmerset::ui {

// This promise is kept because both branches of paintEvent cover the whole rect(), so Qt does not
// erase the widget first.
WindowBackground::WindowBackground(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void WindowBackground::setPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void WindowBackground::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (picture_.isNull()) {
    painter.fillRect(rect(), Qt::black);
    return;
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The picture is stretched to rect() without keeping its aspect ratio.
  painter.drawPixmap(rect(), picture_);
}

}  // namespace glimmerset::ui
