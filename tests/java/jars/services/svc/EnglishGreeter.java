package svc;

public class EnglishGreeter implements Greeter {
    public String greet(String name) {
        return "Hello, " + name;
    }
}
