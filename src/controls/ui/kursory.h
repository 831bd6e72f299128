#pragma once
// The program's cursors "PLUS" and "MINUS" (zoom in, zoom out), made once.

class QCursor;

const QCursor& KursorPlus();
const QCursor& KursorMinus();
