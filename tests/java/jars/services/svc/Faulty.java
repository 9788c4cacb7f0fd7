package svc;

/** Services whose configuration files name providers that cannot be used, each in its own way. */
public class Faulty {
    public interface Missing {
    }

    public interface NotSubtype {
    }

    public interface NoConstructor {
    }

    public interface Throws {
    }

    public interface BadSyntax {
    }

    public interface BadName {
    }

    public interface Unprovided {
    }

    public static class NeedsArgument implements NoConstructor {
        public NeedsArgument(int x) {
        }
    }

    public static class Refuses implements Throws {
        public Refuses() {
            throw new IllegalStateException("refused");
        }
    }
}
