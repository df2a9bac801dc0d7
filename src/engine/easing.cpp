/*
 * Turns a time into a transition's progress by building a Qt easing curve afresh on each call, so
 * nothing carries over from one call to the next.
 */
#include "engine/easing.h"

#include <QEasingCurve>

namespace zelvo {
namespace {

QEasingCurve::Type typeOf(Easing easing) {
  switch (easing) {
    case Easing::Linear: return QEasingCurve::Linear;
    case Easing::InQuad: return QEasingCurve::InQuad;
    case Easing::OutQuad: return QEasingCurve::OutQuad;
    case Easing::InOutQuad: return QEasingCurve::InOutQuad;
    case Easing::InCubic: return QEasingCurve::InCubic;
    case Easing::OutCubic: return QEasingCurve::OutCubic;
    case Easing::InQuart: return QEasingCurve::InQuart;
    case Easing::OutQuart: return QEasingCurve::OutQuart;
    case Easing::InOutSine: return QEasingCurve::InOutSine;
    case Easing::InExpo: return QEasingCurve::InExpo;
    case Easing::OutExpo: return QEasingCurve::OutExpo;
    case Easing::InOutExpo: return QEasingCurve::InOutExpo;
    case Easing::OutCirc: return QEasingCurve::OutCirc;
    case Easing::InBack: return QEasingCurve::InBack;
    case Easing::OutBack: return QEasingCurve::OutBack;
    case Easing::OutElastic: return QEasingCurve::OutElastic;
    case Easing::OutBounce: return QEasingCurve::OutBounce;
  }
  // Reached only by a value that is no enumerator; with no default case above, compilers can warn
  // of an easing left out.
  return QEasingCurve::Linear;
}

}  // namespace

double Curve::operator()(double time) const {
  // A late frame, say at 1.04, lands exactly on the end. Before that, OutBack and OutElastic may
  // pass 1, and InBack dips below 0.
  if (time >= 1) return 1;
  QEasingCurve curve(typeOf(easing));
  // Only the elastic easing reads the period: at 0.3 a swing lasts three tenths of the whole time.
  if (easing == Easing::OutElastic) curve.setPeriod(period);
  return curve.valueForProgress(time);
}

}  // namespace zelvo
