package java.text;

import java.util.Locale;

/**
 * The characters DecimalFormat uses. This library knows the English ones (every locale of the
 * English language and the root locale); the currency is the dollar in the United States and
 * the generic currency sign elsewhere. Other locales raise UnsupportedOperationException.
 */
public class DecimalFormatSymbols implements Cloneable, java.io.Serializable {
    private char zeroDigit = '0';
    private char groupingSeparator = ',';
    private char decimalSeparator = '.';
    private char perMill = '\u2030';
    private char percent = '%';
    private char digit = '#';
    private char patternSeparator = ';';
    private String infinity = "\u221E";
    private String naN = "NaN";
    private char minusSign = '-';
    private String currencySymbol;
    private String internationalCurrencySymbol;
    private char monetaryDecimalSeparator = '.';
    private String exponentSeparator = "E";

    public DecimalFormatSymbols() {
        this(Locale.getDefault());
    }

    public DecimalFormatSymbols(Locale locale) {
        if (!locale.getLanguage().isEmpty() && !locale.getLanguage().equals("en")) {
            throw new UnsupportedOperationException("Number formats of locale " + locale);
        }
        boolean us = locale.getCountry().equals("US");
        currencySymbol = us ? "$" : "\u00A4";
        internationalCurrencySymbol = us ? "USD" : "XXX";
    }

    public static DecimalFormatSymbols getInstance() {
        return new DecimalFormatSymbols();
    }

    public static DecimalFormatSymbols getInstance(Locale locale) {
        return new DecimalFormatSymbols(locale);
    }

    public char getZeroDigit() {
        return zeroDigit;
    }

    public void setZeroDigit(char c) {
        zeroDigit = c;
    }

    public char getGroupingSeparator() {
        return groupingSeparator;
    }

    public void setGroupingSeparator(char c) {
        groupingSeparator = c;
    }

    public char getDecimalSeparator() {
        return decimalSeparator;
    }

    public void setDecimalSeparator(char c) {
        decimalSeparator = c;
    }

    public char getPerMill() {
        return perMill;
    }

    public void setPerMill(char c) {
        perMill = c;
    }

    public char getPercent() {
        return percent;
    }

    public void setPercent(char c) {
        percent = c;
    }

    public char getDigit() {
        return digit;
    }

    public void setDigit(char c) {
        digit = c;
    }

    public char getPatternSeparator() {
        return patternSeparator;
    }

    public void setPatternSeparator(char c) {
        patternSeparator = c;
    }

    public String getInfinity() {
        return infinity;
    }

    public void setInfinity(String s) {
        infinity = s;
    }

    public String getNaN() {
        return naN;
    }

    public void setNaN(String s) {
        naN = s;
    }

    public char getMinusSign() {
        return minusSign;
    }

    public void setMinusSign(char c) {
        minusSign = c;
    }

    public String getCurrencySymbol() {
        return currencySymbol;
    }

    public void setCurrencySymbol(String s) {
        currencySymbol = s;
    }

    public String getInternationalCurrencySymbol() {
        return internationalCurrencySymbol;
    }

    public void setInternationalCurrencySymbol(String s) {
        internationalCurrencySymbol = s;
    }

    public char getMonetaryDecimalSeparator() {
        return monetaryDecimalSeparator;
    }

    public void setMonetaryDecimalSeparator(char c) {
        monetaryDecimalSeparator = c;
    }

    public String getExponentSeparator() {
        return exponentSeparator;
    }

    public void setExponentSeparator(String s) {
        exponentSeparator = s;
    }

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e);
        }
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof DecimalFormatSymbols)) {
            return false;
        }
        DecimalFormatSymbols o = (DecimalFormatSymbols) obj;
        return zeroDigit == o.zeroDigit && groupingSeparator == o.groupingSeparator
                && decimalSeparator == o.decimalSeparator && perMill == o.perMill && percent == o.percent
                && digit == o.digit && patternSeparator == o.patternSeparator && infinity.equals(o.infinity)
                && naN.equals(o.naN) && minusSign == o.minusSign && currencySymbol.equals(o.currencySymbol)
                && internationalCurrencySymbol.equals(o.internationalCurrencySymbol)
                && monetaryDecimalSeparator == o.monetaryDecimalSeparator && exponentSeparator.equals(o.exponentSeparator);
    }

    public int hashCode() {
        return zeroDigit * 37 + groupingSeparator * 37 * 37 + decimalSeparator;
    }
}
