#pragma once
// The sunken frame around the comment area and the charts: light grey, dark grey above and to
// the left, white below and to the right, two pixels outside the client area it surrounds.
class QPainter;
class QRect;

void drawSunkenFrame(QPainter& painter, const QRect& clientArea);
