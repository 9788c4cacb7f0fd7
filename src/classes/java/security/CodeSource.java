package java.security;

import java.net.URL;
import java.security.cert.Certificate;

/** Where classes come from: the location of their code and the certificates that signed it. */
public class CodeSource implements java.io.Serializable {
    private final URL location;
    private final Certificate[] certificates;

    public CodeSource(URL location, Certificate[] certificates) {
        this.location = location;
        this.certificates = certificates == null ? null : certificates.clone();
    }

    public final URL getLocation() {
        return location;
    }

    public final Certificate[] getCertificates() {
        return certificates == null ? null : certificates.clone();
    }

    public boolean equals(Object other) {
        if (!(other instanceof CodeSource)) {
            return false;
        }
        CodeSource that = (CodeSource) other;
        return java.util.Objects.equals(location, that.location)
                && java.util.Arrays.equals(certificates, that.certificates);
    }

    public int hashCode() {
        return location == null ? 0 : location.hashCode();
    }

    public String toString() {
        return "(" + location + " <no signer certificates>)";
    }
}
