package svc;

/** The service the providers of the directory and of the jar offer. */
public interface Greeter {
    String greet(String name);
}
