#ifndef PARMIX_PARMIX_H
#define PARMIX_PARMIX_H
/*
 * Parmix: parameters of the single-diode model of a PV module, in the explicit
 * form with infinite shunt resistance, from five characteristic values of its
 * measured I-U curve. The PV analysis workbook calls these functions; the
 * program itself does not.
 *
 * Every function takes the same five values, in this order:
 *   p1  slope resistance of the curve at open circuit, ohm
 *   p2  voltage at the maximum-power point, volt
 *   p3  current at the maximum-power point, ampere
 *   p4  open-circuit voltage, volt
 *   p5  short-circuit current, ampere
 *
 * The functions hold no state and may be called from any thread. They check
 * no argument: values outside the model give what IEEE 754 double arithmetic
 * gives (NaN, infinities, signed zeros), never a trap while floating-point
 * exceptions are masked.
 */

/* The workbook on 32-bit Windows calls with the standard calling convention
   (the callee removes the 40 bytes of arguments). Elsewhere the platform's
   default convention applies. */
#if defined(_WIN32) && (defined(_M_IX86) || defined(__i386__))
#define PARMIX_CALL __stdcall
#else
#define PARMIX_CALL
#endif

/* On Windows the module-definition file exports the plain names with their
   ordinals; elsewhere these three are the only symbols the library exports. */
#if defined(_WIN32)
#define PARMIX_API
#else
#define PARMIX_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Saturation current of the diode, in amperes. */
PARMIX_API double PARMIX_CALL A(double p1, double p2, double p3, double p4, double p5);

/* Modified ideality factor (ideality factor times thermal voltage), in volts. */
PARMIX_API double PARMIX_CALL B(double p1, double p2, double p3, double p4, double p5);

/* Series resistance, in ohms. */
PARMIX_API double PARMIX_CALL Rs(double p1, double p2, double p3, double p4, double p5);

#ifdef __cplusplus
}
#endif

#endif
