#include "parmix/parmix.h"

#include <math.h>

/*
 * The workbook must get the same bits from every build of the library, so
 * every result is one fixed sequence of double operations: no fused multiply-add,
 * no reassociation, no series expansion of the logarithm for a small current
 * ratio (the library is built with contraction off and without fast-math).
 * Each export derives B on its own; none calls another export.
 */
static double modifiedIdealityFactor(double p1, double p2, double p3, double p4, double p5) {
    const double differenceToOpenCircuit = p2 - p4;
    const double dropAtMaxPower = p3 * p1;
    const double numerator = differenceToOpenCircuit + dropAtMaxPower;
    const double currentRatio = p3 / p5;
    const double logarithm = log(1.0 - currentRatio);
    const double denominator = logarithm + currentRatio;
    return numerator / denominator;
}

double PARMIX_CALL B(double p1, double p2, double p3, double p4, double p5) {
    return modifiedIdealityFactor(p1, p2, p3, p4, p5);
}

double PARMIX_CALL Rs(double p1, double p2, double p3, double p4, double p5) {
    const double b = modifiedIdealityFactor(p1, p2, p3, p4, p5);
    return p1 - (b / p5);
}

double PARMIX_CALL A(double p1, double p2, double p3, double p4, double p5) {
    const double b = modifiedIdealityFactor(p1, p2, p3, p4, p5);
    const double exponent = -p4 / b;
    return p5 * exp(exponent);
}
