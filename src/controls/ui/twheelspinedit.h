#pragma once
// TWheelSpinEdit: the spin edit on which the mouse wheel changes nothing;
// the wheel is offered to the owner as OnMouseWheel instead (the owner may
// ignore it, as the class-number edits do).

#include <QSpinBox>

class TWheelSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit TWheelSpinEdit(QWidget* rodzic = nullptr);

    int MinValue() const { return minimum(); }
    void SetMinValue(int wartosc) { setMinimum(wartosc); }
    int MaxValue() const { return maximum(); }
    void SetMaxValue(int wartosc) { setMaximum(wartosc); }
    int Value() const { return value(); }
    void SetValue(int wartosc) { setValue(wartosc); }

Q_SIGNALS:
    void OnMouseWheel(QWheelEvent* e);

protected:
    void wheelEvent(QWheelEvent* e) override;
};
